#pragma once

#include "platform/gameserver/TypedObject.h"

#include <optional>

// The binary forms, as pure functions of bytes. All numbers are big-endian.
//
//   frame  = length:u32 (of what follows), kind:text, object
//   object = count:u32, then for each entry key:text, tag:u8, value
//   text   = length:u32, bytes
//
// The tags count from 0: boolean (one byte), int32, int64, float, text, text array, object, object array. An array is
// its count:u32 and its elements.
namespace brisvale::gameserver {

/// One message between a client and the server. Protocol.h lists the kinds.
struct Frame {
    Frame() = default;
    Frame(std::string_view frameKind, TypedObject frameFields = {}) : kind(frameKind), fields(std::move(frameFields)) {}
    bool operator==(const Frame&) const = default;

    std::string kind;
    TypedObject fields;
};

/// How large and how deeply nested a frame may be.
struct FrameLimits {
    std::size_t maxBytes;
    int maxDepth;
};

/// The server wraps and gathers what it passes on, so clients take more than it does. Otherwise one user could have it
/// send the others a frame that ends their connections. What a client sends is small: a login takes at most 4 KB, a
/// user's variables 32 KB, and the game's other frames less than one; each connection may hold one frame's worth.
inline constexpr FrameLimits SERVER_LIMITS{std::size_t{64} * 1024, 24};
inline constexpr FrameLimits CLIENT_LIMITS{std::size_t{16} * 1024 * 1024, 32};

/// What the bytes at the front of a stream amount to.
struct DecodedFrame {
    enum class Status { Incomplete, Complete, Bad };

    Status status = Status::Incomplete;
    /// When complete: the frame, and how many bytes it took.
    Frame frame;
    std::size_t size = 0;
    /// When bad: why.
    std::string error;
};

std::string encodeFrame(const Frame& frame);
/// Reads the frame that the bytes begin with. An oversized one is bad as soon as its length is there.
DecodedFrame decodeFrame(std::string_view bytes, FrameLimits limits);

std::string toBinary(const TypedObject& object);
/// None when the bytes are damaged.
std::optional<TypedObject> fromBinary(std::string_view bytes);

} // namespace brisvale::gameserver
