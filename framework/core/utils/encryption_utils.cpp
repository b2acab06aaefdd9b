#include "framework/core/utils/encryption_utils.h"

#include <bit>

namespace framework::EncryptionUtils {
namespace {

void CheckSecrets(const Bytes& key, const Bytes& iv) {
  if (!Aes::IsKeySize(key.size()))
    throw std::invalid_argument("Encryption key is null or has illegal length!");
  if (iv.size() != Aes::kBlockSize)
    throw std::invalid_argument("Encryption IV is null or has illegal length!");
}

/// Whether every lead byte is followed by as many continuation bytes as it announces.
bool IsUtf8(const Bytes& bytes) {
  int owed = 0;
  for (const std::uint8_t byte : bytes) {
    const int ones = std::countl_one(byte);
    if ((ones == 1) != (owed > 0) || ones > 4) return false;
    owed = ones > 1 ? ones - 1 : owed - ones;
  }
  return owed == 0;
}

}  // namespace

KeyAndIV GenerateAesKeyAndIV() {
  return {Aes::RandomBytes(Aes::kLargestKeySize), Aes::RandomBytes(Aes::kBlockSize)};
}

Bytes EncryptString(std::string_view text, const Bytes& key, const Bytes& iv) {
  if (text.empty()) throw std::invalid_argument("String to encrypt is null or empty!");
  CheckSecrets(key, iv);
  return Aes::Encrypt(Bytes(text.begin(), text.end()), key, iv);
}

std::string DecryptBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  if (cipher.empty()) throw std::invalid_argument("Byte[] to decrypt is null or empty!");
  CheckSecrets(key, iv);
  const Bytes plain = Aes::Decrypt(cipher, key, iv);
  // A wrong key now and then gives valid padding, but hardly ever a valid text too.
  if (plain.empty() || !IsUtf8(plain)) throw CryptoError("the bytes do not decrypt to a text");
  return {plain.begin(), plain.end()};
}

}  // namespace framework::EncryptionUtils
