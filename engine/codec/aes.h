#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// AES in CBC mode with PKCS #7 padding. A key or vector of the wrong size throws `CryptoError`.
namespace Aes {

using ByteView = std::span<const std::uint8_t>;

/// Also the size of an initialisation vector.
inline constexpr std::size_t kBlockSize = 16;
inline constexpr std::size_t kLargestKeySize = 32;

constexpr bool IsKeySize(std::size_t size) { return size == 16 || size == 24 || size == kLargestKeySize; }

Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
/// Throws `CryptoError` when the length or the padding is wrong. About one wrong key in 256 gives valid
/// padding by chance, so a caller checks the result too.
Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv);
/// From the system's secure generator, for keys and vectors.
Bytes RandomBytes(std::size_t count);

}  // namespace Aes
}  // namespace engine
