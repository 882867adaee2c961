// Base64 and AES-256-CBC for the data assets, on OpenSSL's EVP interface.
#include "data/AssetCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include "platform/text/Utf8.h"

namespace kestrum {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six bits of each alphabet character, shifted to its place in a group of four, one table per
// place; kNotInAlphabet marks every other byte, so that one test of the four looked-up values
// tells whether a whole group can be decoded at once.
constexpr uint32_t kNotInAlphabet = 0x1000000;
using DecodeTable = std::array<uint32_t, 256>;

constexpr DecodeTable MakeDecodeTable(int shift) {
  DecodeTable table{};
  for (auto& v : table)
    v = kNotInAlphabet;
  for (uint32_t i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = i << shift;
  return table;
}
constexpr std::array<DecodeTable, 4> kDecode = {MakeDecodeTable(18), MakeDecodeTable(12), MakeDecodeTable(6),
                                                MakeDecodeTable(0)};

// The value of `c` in place 0 to 3 of a group (3: the six bits unshifted).
uint32_t DecodedValue(char c, int place) {
  return kDecode[place][static_cast<unsigned char>(c)];
}

void PutThreeBytes(uint32_t group, char*& out) {
  out[0] = static_cast<char>((group >> 16) & 0xFF);
  out[1] = static_cast<char>((group >> 8) & 0xFF);
  out[2] = static_cast<char>(group & 0xFF);
  out += 3;
}

// Decodes whole groups of four alphabet characters from `in` while they last; stops before a group
// that holds white space, padding or a foreign character, which the caller reads one at a time.
// The pointers are worked on as locals: stores through a char pointer could otherwise alias them.
void DecodeWholeGroups(const char*& inRef, const char* end, char*& outRef) {
  const char* in = inRef;
  char* out = outRef;
  while (end - in >= 4) {
    const uint32_t group =
        DecodedValue(in[0], 0) | DecodedValue(in[1], 1) | DecodedValue(in[2], 2) | DecodedValue(in[3], 3);
    if (group & kNotInAlphabet) break;
    PutThreeBytes(group, out);
    in += 4;
  }
  inRef = in;
  outRef = out;
}

bool IsBase64Space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Fetched once for the run: naming the cipher by EVP_aes_256_cbc() makes every init look it up in
// the providers again, which cost more than deciphering a small asset.
const EVP_CIPHER* Aes256Cbc() {
  static const EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return fetched ? fetched : EVP_aes_256_cbc();
}

// Runs the cipher over `size` bytes at `input` into `output`, which has room for them and one block
// more, or is `input` itself when deciphering (EVP works in place, and the plain text is never
// longer than the cipher text). The number of bytes written, or nothing on failure.
std::optional<size_t> RunCipherInto(bool encrypt, std::string_view key, std::string_view iv,
                                    const unsigned char* input, size_t size, unsigned char* output) {
  if (key.size() != AssetCipher::kKeyBytes || iv.size() != AssetCipher::kIvBytes) return std::nullopt;
  if (size > static_cast<size_t>(INT_MAX) - 32) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), Aes256Cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), output, &written, input, static_cast<int>(size)) != 1) return std::nullopt;
  int total = written;
  if (EVP_CipherFinal_ex(ctx.get(), output + total, &written) != 1) return std::nullopt;
  total += written;
  return static_cast<size_t>(total);
}

std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view iv,
                                     std::string_view input) {
  if (input.size() > static_cast<size_t>(INT_MAX) - 32) return std::nullopt;
  std::string out(input.size() + 32, '\0');
  const auto written = RunCipherInto(encrypt, key, iv, reinterpret_cast<const unsigned char*>(input.data()),
                                     input.size(), reinterpret_cast<unsigned char*>(out.data()));
  if (!written) return std::nullopt;
  out.resize(*written);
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
  // Every group of four characters gives at most three bytes, so the output never outgrows this.
  std::string out(text.size() / 4 * 3, '\0');
  char* write = out.data();
  const char* read = text.data();
  const char* const end = read + text.size();
  uint32_t group = 0;
  int inGroup = 0;
  int padding = 0;
  while (read != end) {
    if (inGroup == 0 && padding == 0) {
      DecodeWholeGroups(read, end, write);
      if (read == end) break;
    }
    const char c = *read++;
    if (IsBase64Space(c)) continue;
    if (c == '=') {
      // Padding only in the last two places of the final group.
      if (inGroup < 2) return std::nullopt;
      ++padding;
      group <<= 6;
      if (++inGroup == 4) {
        *write++ = static_cast<char>((group >> 16) & 0xFF);
        if (padding == 1) *write++ = static_cast<char>((group >> 8) & 0xFF);
        inGroup = 0;
        group = 0;
      }
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after padding
    const uint32_t v = DecodedValue(c, 3);
    if (v == kNotInAlphabet) return std::nullopt;
    group = (group << 6) | v;
    if (++inGroup == 4) {
      PutThreeBytes(group, write);
      inGroup = 0;
      group = 0;
    }
  }
  if (inGroup != 0) return std::nullopt;
  out.resize(static_cast<size_t>(write - out.data()));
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
  auto bytes = Base64Decode(assetText);
  if (!bytes || bytes->size() <= kIvBytes) return std::nullopt;
  const size_t cipherSize = bytes->size() - kIvBytes;
  if (cipherSize % 16 != 0) return std::nullopt;
  // Deciphered where it stands, behind the IV (which EVP copies before it writes).
  auto* cipher = reinterpret_cast<unsigned char*>(bytes->data()) + kIvBytes;
  const auto plainSize =
      RunCipherInto(false, *key, std::string_view(*bytes).substr(0, kIvBytes), cipher, cipherSize, cipher);
  if (!plainSize) return std::nullopt;
  bytes->erase(0, kIvBytes);
  bytes->resize(*plainSize);
  if (!IsValidUtf8(*bytes)) return std::nullopt;
  return bytes;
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
