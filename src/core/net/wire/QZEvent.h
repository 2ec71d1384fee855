#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pelvaro {

/// The bytes of one whole packet: a 2-byte big-endian length, the type byte and the payload. The length
/// counts the type byte and the payload.
class NetworkPackage {
public:
    static constexpr int kLengthSize = 2;
    static constexpr int kHeaderSize = 3;

    explicit NetworkPackage(std::string bytes) : bytes_(std::move(bytes)) {}

    /// The size of the packet that `stream` starts with; 0 until its length field is all there. A size below
    /// `kHeaderSize` is outside the protocol.
    static std::size_t announcedSize(std::string_view stream);

    const std::string& getBytes() const { return bytes_; }
    int getSize() const { return static_cast<int>(bytes_.size()); }
    std::int8_t getType() const;
    std::string_view getPayload() const;

private:
    std::string bytes_;
};

/// One message to or from the server. Copies share the packet, which never changes.
class QZEvent {
public:
    explicit QZEvent(NetworkPackage package)
        : source_(std::make_shared<const NetworkPackage>(std::move(package))) {}

    /// Name it to switch on it: `switch (Event{event.getType()})`.
    std::int8_t getType() const { return source_->getType(); }
    const NetworkPackage& getSource() const { return *source_; }

private:
    std::shared_ptr<const NetworkPackage> source_;
};

}  // namespace pelvaro
