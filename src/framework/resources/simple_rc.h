// Counting the holders of a resource.
#pragma once

namespace QuillFramework {

class IRefCounter {
 public:
  virtual ~IRefCounter() = default;

  virtual int RefCount() const = 0;
  virtual void Retain(const void* refOwner) = 0;
  virtual void Release(const void* refOwner) = 0;
};

class SimpleRc : public IRefCounter {
 public:
  int RefCount() const override { return mRefCount; }
  void Retain([[maybe_unused]] const void* refOwner) override { ++mRefCount; }
  // Two calls of Retain need two of Release: the count goes 2, 1, 0 and the hook runs on the last
  // step. No owner is recorded, so each holder must pair its own calls.
  void Release([[maybe_unused]] const void* refOwner) override {
    if (--mRefCount == 0) OnZeroRef();
  }

 protected:
  SimpleRc() = default;

  virtual void OnZeroRef() {}

 private:
  int mRefCount = 0;
};

}  // namespace QuillFramework
