/*
 * Encrypts and decrypts through OpenSSL's EVP interface, with one routine for both directions, as
 * they differ only by a flag. The key's length picks the cipher, and a step that fails becomes a
 * `CryptoError`.
 */
#include "engine/codec/aes.h"

#include <memory>
#include <utility>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine::Aes {
namespace {

// The values are the ones `EVP_CipherInit_ex` takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
  if (!IsKeySize(key.size())) throw CryptoError("an AES key has 16, 24 or 32 bytes");
  if (key.size() == kLargestKeySize) return EVP_aes_256_cbc();
  // The block size doubles as the 16-byte key size. After the check above, only 24 bytes are left
  // for the other case.
  return key.size() == kBlockSize ? EVP_aes_128_cbc() : EVP_aes_192_cbc();
}

Bytes Transform(Direction direction, ByteView input, ByteView key, ByteView iv) {
  if (iv.size() != kBlockSize) throw CryptoError("an AES initialisation vector has 16 bytes");
  // OpenSSL counts in `int`, and the output may be a block longer than the input.
  if (!std::in_range<int>(input.size() + kBlockSize)) throw CryptoError("the data is too long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 16 bytes of input become 32, and so do 20.
  Bytes output(input.size() + kBlockSize);
  int bodySize = 0;
  int tailSize = 0;
  // Stops at the first step that fails. The last step writes the padded block or, when decrypting,
  // checks the padding.
  const bool isDone =
      context &&
      EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), iv.data(), direction) &&
      EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                       static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize);
  if (!isDone) throw CryptoError(direction == kEncrypt ? "encryption failed" : "the data does not decrypt");
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

Bytes Encrypt(ByteView plain, ByteView key, ByteView iv) { return Transform(kEncrypt, plain, key, iv); }

Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Transform(kDecrypt, cipher, key, iv); }

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  // A failure may also be negative, which would pass for true, so the result is compared with 1.
  if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1)
    throw CryptoError("there are no secure random bytes");
  return bytes;
}

}  // namespace engine::Aes
