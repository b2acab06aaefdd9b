/*
 * Checks encryption, big integers and domain names against known results, and that each refuses
 * malformed input. Encryption reports it by exception, while parsing a number or a domain returns
 * an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/codec/aes.h"
#include "engine/codec/big_integer.h"
#include "engine/codec/domain_name.h"

namespace engine {
namespace {

// Takes two digits for each byte, so the text needs an even length.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(CodecTest, AesMatchesTheStandardsVectorAndRefusesWhatDoesNotDecrypt) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = Aes::Encrypt(plain, key, iv);
  const Bytes firstBlock(cipher.begin(), cipher.begin() + Aes::kBlockSize);
  EXPECT_EQ(firstBlock, FromHex("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(Aes::Decrypt(cipher, key, iv), plain);

  // Encrypt adds a closing block even to a plaintext of exactly one block, so the first block
  // alone does not decrypt.
  EXPECT_THROW(Aes::Decrypt(firstBlock, key, iv), CryptoError);
  EXPECT_THROW(Aes::Decrypt(Bytes(5), key, iv), CryptoError);
  EXPECT_THROW(Aes::Encrypt(plain, Bytes(15), iv), CryptoError);
  EXPECT_THROW(Aes::Encrypt(plain, key, Bytes(8)), CryptoError);
}

TEST(CodecTest, BigIntegersCalculateBeyondSixtyFourBits) {
  const BigInteger big = BigInteger(2).Pow(100);
  EXPECT_EQ(big.ToString(), "1267650600228229401496703205376");
  // The quotient is just beyond -3.5 and is cut towards zero.
  EXPECT_EQ(((big * -7 - 1) / (big + big)).ToString(), "-3");
  EXPECT_EQ(big.ToDouble(), 0x1p100);
  EXPECT_TRUE(*BigInteger::Parse("-99999999999999999999") < INT64_MIN);
  EXPECT_THROW(big / 0, std::domain_error);
  for (const char* text : {"", "-", "12x", " 1"}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

TEST(CodecTest, DomainsBecomeAsciiUnlessTheyAreMalformed) {
  EXPECT_EQ(ToAsciiDomain("Bücher.example"), "xn--bcher-kva.example");
  // In turn: no name, an empty label, invalid UTF-8, and a label over the limit of 63 characters.
  for (const std::string& domain :
       std::vector<std::string>{"", "a..b", "\xFF.example", std::string(64, 'a')}) {
    EXPECT_EQ(ToAsciiDomain(domain), std::nullopt) << domain;
  }
}

}  // namespace
}  // namespace engine
