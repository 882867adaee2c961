# An independent MessagePack peer for the save tests, using Debian's python3-msgpack.
#   decode FILE       prints {"value": <the one value in FILE>, "repacks_identically": bool}
#   encode FILE       packs the JSON document on standard input into FILE with the library's defaults
import json
import sys

import msgpack


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "decode":
        with open(path, "rb") as f:
            data = f.read()
        # unpackb refuses bytes after the value, so this also checks that the file is one value.
        value = msgpack.unpackb(data, raw=False, strict_map_key=False)
        repacked = msgpack.packb(value, use_bin_type=True, use_single_float=True)
        json.dump({"value": value, "repacks_identically": repacked == data}, sys.stdout, ensure_ascii=False)
    elif mode == "encode":
        document = json.load(sys.stdin)
        with open(path, "wb") as f:
            f.write(msgpack.packb(document, use_bin_type=True))
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
