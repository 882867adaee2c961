// Build step: enciphers one plain data asset (CSV) into the asset the game reads, under the build's
// asset key and a fresh random IV. Usage: kestrum_encipher <input.csv> <output>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/AssetCipher.h"
#include "kestrum/BuildConfig.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kestrum_encipher <input.csv> <output>\n";
    return 2;
  }
  const std::filesystem::path input = argv[1];
  const std::filesystem::path output = argv[2];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << "kestrum_encipher: cannot read " << input << "\n";
    return 1;
  }
  std::ostringstream plain;
  plain << in.rdbuf();
  if (!kestrum::AssetCipher::IsValidUtf8(plain.str())) {
    std::cerr << "kestrum_encipher: " << input << " is not UTF-8 text\n";
    return 1;
  }
  const auto iv = kestrum::AssetCipher::RandomIv();
  const auto text =
      iv ? kestrum::AssetCipher::EncipherAsset(plain.str(), kestrum::build::kAssetKey, *iv) : std::nullopt;
  if (!text) {
    std::cerr << "kestrum_encipher: cannot encipher " << input << "\n";
    return 1;
  }
  // Written beside the target and renamed, so a failed run never leaves half an asset.
  std::error_code ec;
  std::filesystem::create_directories(output.parent_path(), ec);
  const std::filesystem::path temp = output.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << *text;
    if (!out.flush()) {
      std::cerr << "kestrum_encipher: cannot write " << temp << "\n";
      return 1;
    }
  }
  std::filesystem::rename(temp, output, ec);
  if (ec) {
    std::cerr << "kestrum_encipher: cannot write " << output << ": " << ec.message() << "\n";
    return 1;
  }
  return 0;
}
