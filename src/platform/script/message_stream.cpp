#include "platform/script/message_stream.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>

#include "platform/base/error.h"

namespace engine {
namespace {

namespace io = google::protobuf::io;
using WireFormat = google::protobuf::internal::WireFormatLite;

void Require(bool wellFormed) {
  if (!wellFormed) throw Error("the message is cut short or malformed");
}

}  // namespace

struct MessageReader::Stream {
  explicit Stream(Bytes content)
      : bytes(std::move(content)), coded(bytes.data(), static_cast<int>(bytes.size())) {}

  Bytes bytes;
  io::CodedInputStream coded;
};

MessageReader::MessageReader(Bytes bytes) : stream_(std::make_unique<Stream>(std::move(bytes))) {}

MessageReader::~MessageReader() = default;

std::uint32_t MessageReader::ReadTag() {
  if (stream_->coded.BytesUntilLimit() == 0) return lastTag_ = 0;
  lastTag_ = stream_->coded.ReadTag();
  Require(WireFormat::GetTagFieldNumber(lastTag_) != 0);
  return lastTag_;
}

void MessageReader::SkipField() { Require(WireFormat::SkipField(&stream_->coded, lastTag_)); }

std::int64_t MessageReader::ReadInt64() {
  std::uint64_t value = 0;
  Require(stream_->coded.ReadVarint64(&value));
  return static_cast<std::int64_t>(value);
}

std::int64_t MessageReader::ReadSInt64() { return WireFormat::ZigZagDecode64(ReadInt64()); }

std::uint32_t MessageReader::ReadFixed32() {
  std::uint32_t value = 0;
  Require(stream_->coded.ReadLittleEndian32(&value));
  return value;
}

float MessageReader::ReadFloat() { return std::bit_cast<float>(ReadFixed32()); }

double MessageReader::ReadDouble() {
  std::uint64_t bits = 0;
  Require(stream_->coded.ReadLittleEndian64(&bits));
  return std::bit_cast<double>(bits);
}

int MessageReader::ReadLength() {
  const std::int64_t length = ReadInt64();
  Require(length >= 0 && length <= stream_->coded.BytesUntilLimit());
  return static_cast<int>(length);
}

std::string MessageReader::ReadString() {
  std::string text;
  Require(stream_->coded.ReadString(&text, ReadLength()));
  return text;
}

void MessageReader::ReadMessage(const std::shared_ptr<Message>& message) {
  io::CodedInputStream& coded = stream_->coded;
  const auto outerLimit = coded.PushLimit(ReadLength());
  if (!coded.IncrementRecursionDepth()) throw Error("the message is nested too deeply");
  message->MergeFrom(shared_from_this());
  Require(coded.BytesUntilLimit() == 0);
  coded.DecrementRecursionDepth();
  coded.PopLimit(outerLimit);
}

struct MessageWriter::Stream {
  std::string bytes;
  io::StringOutputStream output{&bytes};
  io::CodedOutputStream coded{&output};
};

MessageWriter::MessageWriter() : stream_(std::make_unique<Stream>()) {}

MessageWriter::~MessageWriter() = default;

void MessageWriter::WriteInt64(std::int64_t value) { stream_->coded.WriteVarint64(value); }

void MessageWriter::WriteSInt64(std::int64_t value) {
  stream_->coded.WriteVarint64(WireFormat::ZigZagEncode64(value));
}

void MessageWriter::WriteFixed32(std::uint32_t value) { stream_->coded.WriteLittleEndian32(value); }

void MessageWriter::WriteFloat(float value) { WriteFixed32(std::bit_cast<std::uint32_t>(value)); }

void MessageWriter::WriteDouble(double value) {
  stream_->coded.WriteLittleEndian64(std::bit_cast<std::uint64_t>(value));
}

void MessageWriter::WriteBytes(ByteView bytes) {
  WriteInt64(std::ssize(bytes));
  if (!bytes.empty()) stream_->coded.WriteRaw(bytes.data(), static_cast<int>(bytes.size()));
}

void MessageWriter::WriteMessage(const std::shared_ptr<Message>& message) {
  const int size = message->CalculateSize();
  WriteInt64(size);
  WriteFields(*message, size);
}

void MessageWriter::WriteFields(Message& message, int size) {
  const int start = stream_->coded.ByteCount();
  message.WriteTo(shared_from_this());
  const int written = stream_->coded.ByteCount() - start;
  if (written != size) throw Error("a message of {} calculated bytes wrote {}", size, written);
}

int MessageWriter::SizeOfInt64(std::int64_t value) {
  return static_cast<int>(WireFormat::Int64Size(value));
}

int MessageWriter::SizeOfSInt64(std::int64_t value) {
  return static_cast<int>(WireFormat::SInt64Size(value));
}

int MessageWriter::SizeOfBytes(ByteView bytes) {
  return static_cast<int>(WireFormat::LengthDelimitedSize(bytes.size()));
}

int MessageWriter::SizeOfMessage(const std::shared_ptr<Message>& message) {
  return static_cast<int>(WireFormat::LengthDelimitedSize(message->CalculateSize()));
}

Bytes EncodeMessage(Message& message) {
  const auto writer = std::make_shared<MessageWriter>();
  writer->WriteFields(message, message.CalculateSize());
  writer->stream_->coded.Trim();
  return ToBytes(writer->stream_->bytes);
}

void DecodeMessage(Message& message, Bytes bytes) {
  message.MergeFrom(std::make_shared<MessageReader>(std::move(bytes)));
}

}  // namespace engine
