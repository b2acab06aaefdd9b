#pragma once

#include <string>
#include <string_view>

#include "engine/codec/aes.h"
#include "framework/framework.h"

/// AES for UTF-8 texts. Empty input, or a key or vector of the wrong size, throws `std::invalid_argument`.
namespace framework::EncryptionUtils {

struct KeyAndIV {
  Bytes key;
  Bytes iv;
};

KeyAndIV GenerateAesKeyAndIV();
Bytes EncryptString(std::string_view text, const Bytes& key, const Bytes& iv);
/// Throws `CryptoError` when the bytes do not decrypt to a text.
std::string DecryptBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv);

}  // namespace framework::EncryptionUtils
