# An independent check of life save files against record-keys.json (each record type's keys in
# file order, with their value kinds), using Debian's python3-msgpack.
#   check FILE                 prints {"errors": [...], "coverage": {type: {key: {"nil": n, "set": n}}}}
#                              where "set" counts non-nil values (non-empty for lists)
#   generate SEED COUNT DIR    writes COUNT random lives DIR/life-<i>.bin in the file's own forms
#   set-ints FILE VALUE OUT    writes FILE to OUT with every whole number of every record (lists of
#                              whole numbers and the log category included) set to VALUE
import json
import os
import random
import struct
import sys

import msgpack

SCHEMA = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "record-keys.json")))
OCCUPATION_KINDS = {0: "PalimorSimOccupationEmployee", 1: "PalimorSimOccupationMilitary",
                    2: "PalimorSimOccupationPrisoner", 3: "PalimorSimOccupationStudent"}
INT32 = (-2**31, 2**31 - 1)
INT64 = (-2**63, 2**63 - 1)


class Map(list):
    """A map's entries as (key, value) pairs, in file order, duplicates kept."""


def unpack(data):
    return msgpack.unpackb(data, raw=False, strict_map_key=False, use_list=True,
                           object_pairs_hook=lambda pairs: Map(pairs))


# --- canonical packing ------------------------------------------------------------------------
# The forms the file must use: python3-msgpack already writes the smallest integer forms, float 32
# (with use_single_float) and str 8 for texts of 32 to 255 bytes. Only the union key differs: it is
# always D2 and four bytes.

def pack(value, kind):
    if kind == "occupation":
        if value is None:
            return b"\xc0"
        key, body = value
        return b"\x92\xd2" + struct.pack(">i", key) + pack(body, OCCUPATION_KINDS.get(key, "skip"))
    if kind == "loan terms":
        return pack_record(value, "loanTerms")
    if kind in SCHEMA:
        return b"\xc0" if value is None else pack_record(value, kind)
    if kind.startswith("list of ") or kind == "ArrayList of string":
        if value is None:
            return b"\xc0"
        element = "string" if kind == "ArrayList of string" else kind[len("list of "):]
        return msgpack.Packer().pack_array_header(len(value)) + b"".join(pack(e, element) for e in value)
    return msgpack.packb(value, use_bin_type=True, use_single_float=True)


def pack_record(entries, type_name):
    kinds = dict(SCHEMA[type_name])
    out = msgpack.Packer().pack_map_header(len(entries))
    for key, value in entries:
        out += msgpack.packb(key, use_bin_type=True) + pack(value, kinds.get(key, "skip"))
    return out


# --- checking ---------------------------------------------------------------------------------

class Checker:
    def __init__(self):
        self.errors = []
        self.coverage = {}

    def fail(self, path, message):
        if len(self.errors) < 50:
            self.errors.append("%s: %s" % ("/".join(path) or "(top)", message))

    def note(self, type_name, key, value):
        entry = self.coverage.setdefault(type_name, {}).setdefault(key, {"nil": 0, "set": 0})
        if value is None:
            entry["nil"] += 1
        elif not (isinstance(value, list) and not isinstance(value, Map) and len(value) == 0):
            entry["set"] += 1

    def record(self, value, type_name, path):
        if not isinstance(value, Map):
            return self.fail(path, "%s expected a map, found %r" % (type_name, type(value).__name__))
        self.coverage.setdefault(type_name, {})
        expected = SCHEMA[type_name]
        keys = [k for k, _ in value]
        if keys != [k for k, _ in expected]:
            return self.fail(path, "%s keys %s, expected %s" % (type_name, keys, [k for k, _ in expected]))
        for (key, item), (_, kind) in zip(value, expected):
            self.note(type_name, key, item)
            self.value(item, kind, path + [type_name + "." + key])

    def value(self, item, kind, path):
        if kind == "int" or kind == "log category" or kind == "long":
            low, high = INT64 if kind == "long" else INT32
            if isinstance(item, bool) or not isinstance(item, int) or not low <= item <= high:
                self.fail(path, "%s expected, found %r" % (kind, item))
        elif kind == "float":
            if not isinstance(item, float):
                self.fail(path, "float expected, found %r" % (item,))
        elif kind == "bool":
            if not isinstance(item, bool):
                self.fail(path, "bool expected, found %r" % (item,))
        elif kind == "string":
            if item is not None and not isinstance(item, str):
                self.fail(path, "string expected, found %r" % (item,))
        elif kind == "occupation":
            if item is None:
                return
            if not isinstance(item, list) or isinstance(item, Map) or len(item) != 2 or item[0] not in OCCUPATION_KINDS:
                return self.fail(path, "occupation union expected, found %r" % (item,))
            self.record(item[1], OCCUPATION_KINDS[item[0]], path)
        elif kind == "loan terms":
            self.record(item, "loanTerms", path)
        elif kind in SCHEMA:
            if item is not None:
                self.record(item, kind, path)
        elif kind.startswith("list of ") or kind == "ArrayList of string":
            if item is None:
                return
            if not isinstance(item, list) or isinstance(item, Map):
                return self.fail(path, "%s expected, found %r" % (kind, item))
            element = "string" if kind == "ArrayList of string" else kind[len("list of "):]
            for index, entry in enumerate(item):
                self.value(entry, element, path + [str(index)])
        else:
            self.fail(path, "unknown kind " + kind)


def check(path):
    data = open(path, "rb").read()
    checker = Checker()
    try:
        life = unpack(data)  # refuses bytes after the one value
    except Exception as error:  # noqa: BLE001 - any decoding failure is the finding
        checker.fail([], "not one MessagePack value: %s" % error)
        life = None
    if life is not None:
        checker.record(life, "PalimorLife", [])
        if not checker.errors and pack(life, "PalimorLife") != data:
            checker.fail([], "the bytes are not in the file's own forms (integer, float, text or union key)")
    json.dump({"errors": checker.errors, "coverage": checker.coverage}, sys.stdout)


# --- random lives -----------------------------------------------------------------------------
# What the game's model can hold: these texts and this list may be missing; every other text and
# list is always there, and the entries of text lists are never missing.
NULLABLE_TEXTS = {("PalimorLife", "ObituaryString"), ("PalimorSimLover", "CareerString"),
                  ("PalimorSimParent", "CareerString"), ("PalimorSimPlace", "AvailableMovieTitle"),
                  ("PalimorSimPlace", "AvailableChildrensMovieTitle"), ("PalimorSimPlace", "BestFriendFirstName"),
                  ("PalimorSimHouse", "ChosenTypeName"), ("PalimorSimHouse", "ChosenDescriptor"),
                  ("PalimorSimCarRepair", "BrokenPartTerm"), ("PalimorSimDisease", "BodyPart"),
                  ("PalimorDataCareer", "HolidayDateString")}
NULLABLE_LISTS = {("PalimorDataDrug", "NicknameArray")}
# A decoded life without these is completed or refused, so the generator always gives them.
ALWAYS_PRESENT = {("PalimorLife", "Hero"), ("PalimorLife", "LifeLog"), ("PalimorLife", "LifeInterface"),
                  ("PalimorLife", "Past"), ("PalimorLife", "World"), ("PalimorLife", "Finances")}
EDGE_INTS = [0, 1, 127, 128, 255, 256, 65535, 65536, -1, -32, -33, -128, -129, -32768, -32769, INT32[0], INT32[1]]
EDGE_LONGS = EDGE_INTS + [2**32 - 1, 2**32, INT64[0], INT64[1]]

# What the model can use of each number and text; the reader holds anything beyond to these bounds,
# so a random life that is to read back byte for byte stays inside them.
COUNTS = (0, 10**9)
AGES = (0, 500)
PERCENTS = (0, 100)
SCORES = (-100, 100)
SIGNED = (-10**9, 10**9)
MONEY = 1e12
POPULATIONS = (0, 10**11)
PERCENT_KEYS = {"Stress", "TravelAppeal", "Volatility", "Strictness", "IntelligenceAtBirth", "AppearanceAtBirth",
                "RelationshipStrength", "Condition", "MinIntelligence", "MinAppearance", "MinHealth"}
SIGNED_KEYS = {"TotalKarmaImpactPoints", "TotalDisciplineImpactPoints"}
ENUM_RANGES = {"Gender": (0, 2), "GenderAtBirth": (0, 2), "Sexuality": (0, 3), "Pregnant": (0, 3),
               "RelationshipStatus": (0, 4), "ChildType": (0, 1), "DeathType": (0, 8), "CrimeType": (0, 12),
               "Color": (0, 21), "LoanType": (0, 3), "OccupationType": (0, 5), "TerminationType": (0, 3),
               "MilitaryBranch": (0, 5), "MilitaryStatus": (0, 6), "MilitaryDischargeType": (0, 4),
               "PrisonerDischargeType": (0, 3), "SchoolType": (0, 3), "RequiredEducation": (0, 3),
               "SchoolMajor": (0, 16), "LastSelectedMajor": (0, 16), "DeterministicPossibleMajorArray": (0, 16),
               "SchoolStatus": (0, 4), "SchoolFundSource": (-1, 4), "CompanyType": (0, 42), "FatherType": (0, 3),
               "T1ButtonState": (0, 5), "SeniorityTrackType": (0, 5), "SuccessDefiningAttribute": (0, 4),
               "CarType": (0, 8), "Genre": (0, 9), ("PalimorSimCarRepair", "Type"): (0, 1),
               ("PalimorSimEmigration", "Type"): (0, 2)}
NAME_KEYS = {"FirstName", "LastName", "FatherNameString", "MotherNameString", "LastNameAtBirth", "CareerString",
             "BodyPart", "ChosenTypeName", "ChosenDescriptor", "City", "AvailableMovieTitle",
             "AvailableChildrensMovieTitle", "BestFriendFirstName", "RankString", "CompanyName", "ScenarioName",
             "Career", "Name", "Continent", "Code", "Demonym", "Religion", "Cities", "MaleNames", "FemaleNames",
             "LastNames", "NicknameArray", "Procedure", "AlternateNameArray", "DescriptorArray", "Make", "Model",
             "Animal", "Title", "SeniorityTrackArray", "RequiredMajorArray", "CustomPersonsNameUsedArray"}


def number_range(member):
    type_name, key = member
    if member in ENUM_RANGES:
        return ENUM_RANGES[member]
    if key in ENUM_RANGES:
        return ENUM_RANGES[key]
    if key in SIGNED_KEYS:
        return SIGNED
    if key.endswith("Score"):
        return SCORES
    if key.startswith("Att_") or key in PERCENT_KEYS:
        return PERCENTS
    if "Age" in key or key.startswith("LifeExpectancy"):
        return AGES
    return COUNTS
LETTERS = "abcXYZ 019<>{}'\"\u00e9\u00eb\u00f1\u4e16\U0001f600"
MAX_DEPTH = 9


class Generator:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def text(self, member):
        roll = self.rng.random()
        # A name's bound (256 bytes) holds 60 letters of up to four bytes each.
        longest = 60 if member[1] in NAME_KEYS else 300
        length = self.rng.randint(0, 12) if roll < 0.85 else self.rng.randint(20, 60) if roll < 0.98 else longest
        return "".join(self.rng.choice(LETTERS) for _ in range(length))

    def float32(self, member):
        low, high = PERCENTS if number_range(member) == PERCENTS else (-MONEY, MONEY)
        while True:
            bits = self.rng.getrandbits(32) if self.rng.random() < 0.5 else struct.unpack(
                ">I", struct.pack(">f", self.rng.choice([0.0, 1.0, 50.0, 100.0, -1500.0, 0.95, 1e-30, 1e12])))[0]
            value = struct.unpack(">f", struct.pack(">I", bits))[0]
            if value == value and low <= value <= high:  # not NaN, and within what the model uses
                return value

    def integer(self, edges, low, high):
        inside = [edge for edge in edges if low <= edge <= high] + [low, high]
        return self.rng.choice(inside) if self.rng.random() < 0.5 else self.rng.randint(low, high)

    def record(self, type_name, depth):
        entries = Map()
        for key, kind in SCHEMA[type_name]:
            entries.append((key, self.value(kind, depth + 1, (type_name, key))))
        return entries

    def value(self, kind, depth, member):
        rng = self.rng
        if kind == "log category":
            return self.integer(EDGE_INTS, -1000, 1000)
        if kind == "int":
            return self.integer(EDGE_INTS, *number_range(member))
        if kind == "long":
            return self.integer(EDGE_LONGS, *POPULATIONS)
        if kind == "float":
            return self.float32(member)
        if kind == "bool":
            return rng.random() < 0.5
        if kind == "string":
            return None if member in NULLABLE_TEXTS and rng.random() < 0.3 else self.text(member)
        if kind == "occupation":
            if depth > MAX_DEPTH or rng.random() < 0.3:
                return None
            key = rng.randint(0, 3)
            return [key, self.record(OCCUPATION_KINDS[key], depth)]
        if kind == "loan terms":
            return self.record("loanTerms", depth)
        if kind in SCHEMA:
            if member not in ALWAYS_PRESENT and (depth > MAX_DEPTH or rng.random() < 0.25):
                return None
            return self.record(kind, depth)
        if kind == "list of string" or kind == "ArrayList of string":
            if member in NULLABLE_LISTS and rng.random() < 0.3:
                return None
            return [self.text(member) for _ in range(rng.randint(0, 3))]
        if kind == "list of int":
            return [self.integer(EDGE_INTS, *number_range(member)) for _ in range(rng.randint(0, 5))]
        element = kind[len("list of "):]
        if depth > MAX_DEPTH:
            return []
        # A nil entry of a list of records is dropped when read, so the generator writes none.
        return [self.record(element, depth) for _ in range(rng.randint(0, 2))]


def set_ints(value, kind, number):
    if kind in ("int", "long", "log category"):
        return number
    if kind == "occupation":
        return None if value is None else [value[0], set_ints(value[1], OCCUPATION_KINDS[value[0]], number)]
    if kind == "loan terms":
        return set_ints(value, "loanTerms", number)
    if kind in SCHEMA:
        if value is None:
            return None
        kinds = dict(SCHEMA[kind])
        return Map((key, set_ints(item, kinds.get(key, "skip"), number)) for key, item in value)
    if kind.startswith("list of ") and value is not None:
        return [set_ints(entry, kind[len("list of "):], number) for entry in value]
    return value


def generate(seed, count, folder):
    for index in range(count):
        life = Generator(seed * 1000 + index).record("PalimorLife", 0)
        with open(os.path.join(folder, "life-%d.bin" % index), "wb") as f:
            f.write(pack(life, "PalimorLife"))


def main():
    if sys.argv[1] == "check":
        check(sys.argv[2])
    elif sys.argv[1] == "generate":
        generate(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    elif sys.argv[1] == "set-ints":
        life = set_ints(unpack(open(sys.argv[2], "rb").read()), "PalimorLife", int(sys.argv[3]))
        with open(sys.argv[4], "wb") as f:
            f.write(pack(life, "PalimorLife"))
    else:
        sys.exit("unknown mode " + sys.argv[1])


if __name__ == "__main__":
    main()
