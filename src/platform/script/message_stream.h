// Protocol-buffers messages, and the streams that a message class reads and writes its fields with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/bytes.h"

namespace engine {

class MessageReader;
class MessageWriter;

class Message {
 public:
  static constexpr const char* kScriptType = "Tessary.Engine.IMessage";

  virtual ~Message() = default;

  // Reads fields until ReadTag gives 0.
  virtual void MergeFrom(const std::shared_ptr<MessageReader>& input) = 0;
  virtual void WriteTo(const std::shared_ptr<MessageWriter>& output) = 0;
  // The number of bytes that WriteTo writes.
  virtual int CalculateSize() = 0;
};

// Throws when the message writes another number of bytes than it has calculated.
Bytes EncodeMessage(Message& message);
void DecodeMessage(Message& message, Bytes bytes);

// Every read throws for input that is cut short or malformed.
class MessageReader : public std::enable_shared_from_this<MessageReader> {
 public:
  explicit MessageReader(Bytes bytes);
  ~MessageReader();

  // The next field's number times 8 plus its wire type; 0 at the end of the message.
  std::uint32_t ReadTag();
  // Passes over the value of the field whose tag was read last.
  void SkipField();

  std::int64_t ReadInt64();
  int ReadInt32() { return static_cast<int>(ReadInt64()); }
  std::int64_t ReadSInt64();
  bool ReadBool() { return ReadInt64() != 0; }
  std::uint32_t ReadFixed32();
  float ReadFloat();
  double ReadDouble();
  std::string ReadString();
  Bytes ReadBytes() { return ToBytes(ReadString()); }
  void ReadMessage(const std::shared_ptr<Message>& message);

 private:
  struct Stream;

  int ReadLength();

  std::unique_ptr<Stream> stream_;
  std::uint32_t lastTag_ = 0;
};

// A field is its tag, then its value.
class MessageWriter : public std::enable_shared_from_this<MessageWriter> {
 public:
  MessageWriter();
  ~MessageWriter();

  void WriteTag(std::uint32_t tag) { WriteInt64(tag); }
  // Also for 32-bit integers and enumerations.
  void WriteInt64(std::int64_t value);
  void WriteSInt64(std::int64_t value);
  void WriteBool(bool value) { WriteInt64(value ? 1 : 0); }
  void WriteFixed32(std::uint32_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  void WriteString(std::string_view text) { WriteBytes(AsBytes(text)); }
  void WriteBytes(ByteView bytes);
  void WriteMessage(const std::shared_ptr<Message>& message);

  // The sizes of values that have no fixed one. A tag counts as an integer.
  static int SizeOfInt64(std::int64_t value);
  static int SizeOfSInt64(std::int64_t value);
  static int SizeOfString(std::string_view text) { return SizeOfBytes(AsBytes(text)); }
  static int SizeOfBytes(ByteView bytes);
  static int SizeOfMessage(const std::shared_ptr<Message>& message);

 private:
  friend Bytes EncodeMessage(Message& message);
  struct Stream;

  void WriteFields(Message& message, int size);

  std::unique_ptr<Stream> stream_;
};

}  // namespace engine
