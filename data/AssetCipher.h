// The cipher of the enciphered data assets: Base64 of a 16-byte IV followed by AES-256-CBC
// (PKCS #7) cipher text of UTF-8 text. Shared by the game's reader and the build's encipher tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

class AssetCipher {
 public:
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kIvBytes = 16;

  // Standard Base64 with padding, no line breaks.
  static std::string Base64Encode(std::string_view bytes);
  // Strict Base64: white space is skipped; any other character outside the alphabet, a wrong
  // length or misplaced padding gives nothing.
  static std::optional<std::string> Base64Decode(std::string_view text);

  // Raw AES-256-CBC with PKCS #7 padding. `key` must hold 32 bytes and `iv` 16; nothing on failure
  // (a wrong key shows as bad padding).
  static std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv,
                                                  std::string_view plain);
  static std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv,
                                                  std::string_view cipher);

  // The asset key: the first 32 bytes of the key string; nothing when the string is shorter.
  static std::optional<std::string> KeyFromKeyString(std::string_view keyString);

  // A whole asset text from its plain text, under a given IV (the tool draws a random one per file).
  static std::optional<std::string> EncipherAsset(std::string_view plain, std::string_view keyString,
                                                  std::string_view iv);
  // The plain text of an asset, or nothing when it is not Base64, too short, fails to decipher or
  // is not valid UTF-8.
  static std::optional<std::string> DecipherAsset(std::string_view assetText, std::string_view keyString);

  // 16 bytes from the system's cryptographic generator; nothing when it fails.
  static std::optional<std::string> RandomIv();

  static bool IsValidUtf8(std::string_view bytes);
};

}  // namespace kestrum
