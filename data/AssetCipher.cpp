// Base64 and AES-256-CBC for the data assets, on OpenSSL's EVP interface.
#include "data/AssetCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

#include "platform/text/Utf8.h"

namespace kestrum {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table)
    v = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

bool IsBase64Space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view iv,
                                     std::string_view input) {
  if (key.size() != AssetCipher::kKeyBytes || iv.size() != AssetCipher::kIvBytes) return std::nullopt;
  if (input.size() > static_cast<size_t>(INT_MAX) - 32) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  std::string out(input.size() + 32, '\0');
  int written = 0;
  int total = 0;
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  total = written;
  if (EVP_CipherFinal_ex(ctx.get(), outBytes + total, &written) != 1) return std::nullopt;
  total += written;
  out.resize(static_cast<size_t>(total));
  return out;
}

}  // namespace

std::string AssetCipher::Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> AssetCipher::Base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int inGroup = 0;
  int padding = 0;
  for (char c : text) {
    if (IsBase64Space(c)) continue;
    if (c == '=') {
      // Padding only in the last two places of the final group.
      if (inGroup < 2) return std::nullopt;
      ++padding;
      group <<= 6;
      if (++inGroup == 4) {
        out.push_back(static_cast<char>((group >> 16) & 0xFF));
        if (padding == 1) out.push_back(static_cast<char>((group >> 8) & 0xFF));
        inGroup = 0;
        group = 0;
      }
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after padding
    const int8_t v = kDecode[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    group = (group << 6) | static_cast<uint32_t>(v);
    if (++inGroup == 4) {
      out.push_back(static_cast<char>((group >> 16) & 0xFF));
      out.push_back(static_cast<char>((group >> 8) & 0xFF));
      out.push_back(static_cast<char>(group & 0xFF));
      inGroup = 0;
      group = 0;
    }
  }
  if (inGroup != 0) return std::nullopt;
  return out;
}

std::optional<std::string> AssetCipher::AesCbcEncrypt(std::string_view key, std::string_view iv,
                                                      std::string_view plain) {
  return RunCipher(true, key, iv, plain);
}

std::optional<std::string> AssetCipher::AesCbcDecrypt(std::string_view key, std::string_view iv,
                                                      std::string_view cipher) {
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  return RunCipher(false, key, iv, cipher);
}

std::optional<std::string> AssetCipher::KeyFromKeyString(std::string_view keyString) {
  if (keyString.size() < kKeyBytes) return std::nullopt;
  return std::string(keyString.substr(0, kKeyBytes));
}

std::optional<std::string> AssetCipher::EncipherAsset(std::string_view plain, std::string_view keyString,
                                                      std::string_view iv) {
  const auto key = KeyFromKeyString(keyString);
  if (!key) return std::nullopt;
  const auto cipher = AesCbcEncrypt(*key, iv, plain);
  if (!cipher) return std::nullopt;
  std::string bytes(iv);
  bytes += *cipher;
  return Base64Encode(bytes);
}

std::optional<std::string> AssetCipher::DecipherAsset(std::string_view assetText,
                                                      std::string_view keyString) {
  const auto key = KeyFromKeyString(keyString);
  if (!key) return std::nullopt;
  const auto bytes = Base64Decode(assetText);
  if (!bytes || bytes->size() <= kIvBytes) return std::nullopt;
  const std::string_view all(*bytes);
  auto plain = AesCbcDecrypt(*key, all.substr(0, kIvBytes), all.substr(kIvBytes));
  if (!plain || !IsValidUtf8(*plain)) return std::nullopt;
  return plain;
}

std::optional<std::string> AssetCipher::RandomIv() {
  std::string iv(kIvBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(iv.size())) != 1) {
    return std::nullopt;
  }
  return iv;
}

bool AssetCipher::IsValidUtf8(std::string_view bytes) { return kestrum::IsValidUtf8(bytes); }

}  // namespace kestrum
