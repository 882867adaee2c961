#!/usr/bin/env python3
"""Checks the plain sources of the cars, deaths and bodies, houses and travel, and flavour-text assets.

Splits lines and cells the way the game's asset reader does, then asserts the layout, the numbers,
the placeholders and the content that the game's draws rely on. Run before committing data changes.

Usage: check_catalogue2.py [DATA_DIR] [--catalogue1 DIR]
  DATA_DIR     folder of the CSV sources (default: assets/data of this repository)
  --catalogue1 folder holding disease-types.csv, drugs.csv and countries.csv for the cross-set
               checks (default: DATA_DIR); when those files are absent, the disease names that the
               game looks up are used instead and the country and drug checks are skipped.
"""

import re
import sys
from pathlib import Path

ERRORS = []
NOTES = []


def error(asset, line_no, message):
    where = f"{asset}:{line_no}" if line_no is not None else asset
    ERRORS.append(f"{where}: {message}")


# ---------------------------------------------------------------------------------------------
# Reader rules: a separator cuts only where an even number of double quotes follows it to the end.


def split_outside_quotes(text, separator):
    pieces = []
    quotes_after = text.count('"')
    start = 0
    for i, ch in enumerate(text):
        if ch == '"':
            quotes_after -= 1
        elif ch == separator and quotes_after % 2 == 0:
            pieces.append(text[start:i])
            start = i + 1
    pieces.append(text[start:])
    return pieces


def split_cells(line):
    return split_outside_quotes(line, ",")


def safe_string(cell):
    return cell.replace('"', "").strip()


INT_PATTERN = re.compile(r"^[+-]?[0-9]+$")


def safe_int(cell):
    """Returns the whole number of a cell, or None when the reader could not parse it."""
    text = cell.strip()
    if text == "":
        return 0
    if not INT_PATTERN.match(text):
        return None
    return int(text)


def comma_list(cell):
    return [piece.strip() for piece in safe_string(cell).split(",")]


# ---------------------------------------------------------------------------------------------
# Loading


class Asset:
    def __init__(self, name, records):
        self.name = name
        self.records = records  # list of (line number, cells)


def read_text(path):
    raw = path.read_bytes()
    name = path.name
    if raw.startswith(b"\xef\xbb\xbf"):
        error(name, None, "starts with a byte order mark")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        error(name, None, f"not UTF-8: {exc}")
        return None
    if "\r" in text:
        error(name, None, "holds a carriage return (lines end in LF only)")
    if text.endswith("\n"):
        # The reader cuts at every line feed, so a final one makes an empty, short record.
        error(name, None, "ends with a line feed (the last record must end the file)")
    return text


def load_lines(data_dir, file_name, cells_per_line):
    path = data_dir / file_name
    if not path.exists():
        error(file_name, None, "missing")
        return Asset(file_name, [])
    text = read_text(path)
    if text is None:
        return Asset(file_name, [])
    records = []
    for index, line in enumerate(text.split("\n")):
        if index == 0:
            continue  # header
        line_no = index + 1
        if line.strip() == "":
            error(file_name, line_no, "empty line")
            continue
        cells = split_cells(line)
        if len(cells) != cells_per_line:
            error(file_name, line_no, f"{len(cells)} cells, expected {cells_per_line}")
            continue
        if line.count('"') % 2 != 0:
            error(file_name, line_no, "odd number of double quotes")
        records.append((line_no, cells))
    if not records:
        error(file_name, None, "holds no record")
    return Asset(file_name, records)


def load_multiline(data_dir, file_name, cells_per_record):
    """The car-parts source: records cut at line feeds outside quotes, so a quoted cell may span lines."""
    path = data_dir / file_name
    if not path.exists():
        error(file_name, None, "missing")
        return Asset(file_name, [])
    text = read_text(path)
    if text is None:
        return Asset(file_name, [])
    records = []
    line_no = 1
    for index, record in enumerate(split_outside_quotes(text, "\n")):
        start_line = line_no
        line_no += record.count("\n") + 1
        if index == 0:
            continue
        if record.strip() == "":
            error(file_name, start_line, "empty record")
            continue
        cells = split_cells(record)
        if len(cells) != cells_per_record:
            error(file_name, start_line, f"{len(cells)} cells, expected {cells_per_record}")
            continue
        records.append((start_line, cells))
    if not records:
        error(file_name, None, "holds no record")
    return Asset(file_name, records)


def ints(asset, line_no, cells, columns, low=None, high=None):
    values = {}
    for column in columns:
        value = safe_int(cells[column])
        if value is None:
            error(asset.name, line_no, f"column {column} is not a whole number: {cells[column]!r}")
            value = 0
        elif (low is not None and value < low) or (high is not None and value > high):
            error(asset.name, line_no, f"column {column} = {value} outside {low}..{high}")
        values[column] = value
    return values


def check_count(asset, low, high):
    n = len(asset.records)
    if n < low or n > high:
        error(asset.name, None, f"{n} records, expected {low} to {high}")


def check_flag_cell(asset, line_no, cell, column, words=("x", "")):
    if cell.strip() not in words:
        error(asset.name, line_no, f"column {column} flag {cell!r} is none of {words}")


def check_gender_cell(asset, line_no, cell, column):
    text = safe_string(cell)
    if text not in ("male", "female", "both"):
        error(asset.name, line_no, f"column {column} gender {cell!r} is not male, female or both")
    return {"male": 0, "female": 1}.get(text, 2)


def check_plain_text(asset, line_no, text, what, allow_angle=False):
    if text == "":
        error(asset.name, line_no, f"{what} is empty")
    if '"' in text:
        error(asset.name, line_no, f"{what} holds a double quote")
    if not allow_angle and ("<" in text or ">" in text):
        error(asset.name, line_no, f"{what} holds an angle bracket: {text!r}")
    if text != text.strip() or "  " in text:
        error(asset.name, line_no, f"{what} has stray blanks: {text!r}")


# ---------------------------------------------------------------------------------------------
# Placeholder languages

PLACEHOLDER = re.compile(r"<[^<>]*>")


def placeholders(text):
    return PLACEHOLDER.findall(text)


def check_placeholders(asset, line_no, text, allowed, extra=None):
    """Every <...> must be an allowed name or accepted by extra(); no stray angle brackets."""
    for found in placeholders(text):
        if found in allowed:
            continue
        if extra is not None and extra(found):
            continue
        error(asset.name, line_no, f"placeholder {found} is not one this text may hold")
    stripped = PLACEHOLDER.sub("", text)
    if "<" in stripped or ">" in stripped:
        error(asset.name, line_no, f"stray angle bracket in {text!r}")
    if '"' in text:
        error(asset.name, line_no, "text holds a double quote")


NUM_RANGE = re.compile(r"^<(num|decnum)(-?[0-9]+)-(-?[0-9]+)>$")


def range_placeholder(found, allow_decnum):
    match = NUM_RANGE.match(found)
    if not match:
        return False
    if match.group(1) == "decnum" and not allow_decnum:
        return False
    return int(match.group(2)) <= int(match.group(3))


def alternatives_placeholder(found):
    inner = found[1:-1]
    if "/" not in inner or inner.startswith("num") or inner.startswith("decnum"):
        return False
    return all(part.strip() != "" for part in inner.split("/"))


NEWS_PLACEHOLDERS = {
    "<country>", "<city>", "<country possessive>", "<first name>", "<full name>", "<male name>",
    "<female name>", "<American name>", "<American full name>", "<country2>", "<city2>",
    "<body part>",
}
WAR_PLACEHOLDERS = {
    "<country>", "<city>", "<country possessive>", "<full name>", "<country2>",
    "<country2 possessive>", "<full name2>", "<country3>", "<full name3>", "<age>",
}
BREAKUP_PLACEHOLDERS = {"<he/she>", "<his/her>", "<him/her>"}
HOOKUP_PLACEHOLDERS = {
    "<name>", "<gender>", "<his/her>", "<him/her>", "<himself/herself>", "<he/she>", "<his/hers>",
}
TITLE_PLACEHOLDERS = {
    "<first name> <surname>", "<first name> <surname possessive>", "<surname>", "<first name>",
    "<surname possessive>", "<first name possessive>",
}
DEATH_PLACEHOLDERS = {"<pronoun>", "<drug>", "<body part>"}
BREAK_ITEM_PLACEHOLDERS = {"<who>", "<what>"}

DISASTERS = [
    "Earthquake", "Flood", "Hurricane", "Tornado", "Wildfire", "Drought", "Tsunami", "Volcano",
    "Typhoon", "Blizzard", "Landslide", "Heatwave",
]

# Names other sets of the game look up.
ANIMAL_KEYS = [
    "alligator", "anaconda", "armadillo", "baboon", "bear", "black widow", "bull", "butterfly",
    "camel", "alley cat", "centipede", "chameleon", "chicken", "chihuahua", "chipmunk", "cobra",
    "cougar", "cow", "coyote", "cricket", "crocodile", "deer", "donkey", "dove", "duck", "eagle",
    "elephant", "elk", "fox", "frog", "garter snake", "gecko", "goat", "golden retriever", "goose",
    "gorilla", "grasshopper", "hippopotamus", "horse", "hyena", "javelina", "komodo dragon",
    "ladybug", "lamb", "lion", "mountain lion", "mouse", "newt", "owl", "panda", "pig", "pit bull ",
    "poison dart frog", "pomeranian", "porcupine", "possum", "rabbit", "rat", "rattlesnake",
    "rhinoceros", "rooster", "rottweiler", "scorpion", "sheep", "spider monkey", "squirrel",
    "tiger", "turtle", "zebra",
]
PROCEDURES = {
    # procedure: the genders whose list must hold it
    "eyelid surgery": (0, 1), "botox": (0, 1), "sex change": (0, 1), "penis enlargement": (0,),
    "nose job": (0, 1), "brazilian butt lift": (1,), "tummy tuck": (0, 1), "face lift": (0, 1),
    "breast augmentation": (1,), "liposuction": (0, 1),
}
REQUIRED_DISEASES = [
    "gonorrhea", "chlamydia", "syphilis", "genital herpes", "HIV", "hepatitis b", "constipation",
    "food poisoning", "E. coli", "flatulence", "diarrhea", "common cold", "ringworm",
    "staph infection", "flu", "athlete's foot", "anorexia", "bulimia", "depression", "anxiety",
    "rabies", "asthma", "laryngitis", "bronchitis", "heart disease", "cancer", "cirrhosis",
    "diabetes", "ulcers", "gout", "alcohol poisoning", "insomnia", "malnutrition", "schizophrenia",
]
CONTINENTS = ["Africa", "Asia", "Europe", "North America", "Oceania", "South America"]


def covers_gender(genders, gender):
    return any(g == gender or g == 2 for g in genders)


# ---------------------------------------------------------------------------------------------
# Per-asset checks


def check_car_models(d):
    a = load_lines(d, "car-models.csv", 8)
    check_count(a, 120, 250)
    types = ["Hatchback", "Coupe", "Convertible", "Sedan", "Wagon", "SUV", "Minivan", "Truck"]
    seen_types = set()
    seen = set()
    for n, c in a.records:
        make, model = safe_string(c[0]), safe_string(c[1])
        check_plain_text(a, n, make, "make")
        check_plain_text(a, n, model, "model")
        if (make, model) in seen:
            error(a.name, n, f"{make} {model} listed twice")
        seen.add((make, model))
        car_type = safe_string(c[2])
        if car_type not in types:
            error(a.name, n, f"car type {car_type!r} is not one of {types}")
        seen_types.add(car_type)
        cost_text = safe_string(c[3]).replace("$", "").replace(",", "")
        try:
            cost = float(cost_text)
            if cost < 11000 or cost > 300000:
                error(a.name, n, f"cost {cost} outside about 12,000 to 300,000")
        except ValueError:
            error(a.name, n, f"cost {c[3]!r} is not a number")
        ints(a, n, c, [4], 1, 5)
        ints(a, n, c, [5], 1, 5)
        ints(a, n, c, [6], 1, 4)
        ints(a, n, c, [7], 1, 5)
    for car_type in types:
        if car_type not in seen_types:
            error(a.name, None, f"no model of type {car_type}")
    return a


def check_car_parts(d):
    a = load_multiline(d, "car-parts.csv", 6)
    check_count(a, 20, 35)
    names = set()
    breakable = 0
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "name")
        if name in names:
            error(a.name, n, f"part {name!r} listed twice")
        names.add(name)
        v = ints(a, n, c, [1, 2, 3])
        if v[1] < 1:
            error(a.name, n, "a car has at least one of each part")
        if v[2] <= 0:
            error(a.name, n, "base cost must be positive")
        if v[3] >= 1:
            breakable += 1
        terms = comma_list(c[4])
        if len(terms) < 2 or any(t == "" for t in terms):
            error(a.name, n, f"needs several non-empty broken terms, got {terms}")
        for term in terms:
            check_plain_text(a, n, term, "broken term")
        description_cell = safe_string(c[5])
        descriptions = [p.strip() for p in description_cell.split("\n")] if description_cell else []
        if len(descriptions) < 2:
            error(a.name, n, "needs several optional descriptions")
        for text in descriptions:
            check_plain_text(a, n, text, "description")
            if not text.endswith((".", "!", "?")):
                error(a.name, n, f"description is not a whole sentence: {text!r}")
    if breakable == 0:
        error(a.name, None, "no part can break")
    return a


def check_animals(d):
    a = load_lines(d, "animals.csv", 6)
    names = []
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "animal")
        names.append(name)
        ints(a, n, c, [1], 0, 5)   # danger: the attack's health impact is -(danger + 1)
        ints(a, n, c, [2], 0, 10)  # aggression
        ints(a, n, c, [3], 0, 5)   # skittishness
        ints(a, n, c, [5], 0, 15)  # rabies
        attack = safe_string(c[4])
        check_plain_text(a, n, attack, "attack")
        if attack != attack.lower():
            error(a.name, n, "attack text is lower case")
    # The reader trims names, so the one key with a trailing blank is served by the trimmed name.
    keys = [k.strip() for k in ANIMAL_KEYS]
    for key in keys:
        if key not in names:
            error(a.name, None, f"missing animal {key!r}")
    for name in names:
        if name not in keys:
            error(a.name, None, f"animal {name!r} has no picture key")
    if len(names) != len(set(names)):
        error(a.name, None, "an animal is listed twice")
    if len(names) != 69:
        error(a.name, None, f"{len(names)} animals, expected the 69 of the picture keys")
    return a


def check_birth_circumstances(d):
    a = load_lines(d, "birth-circumstances.csv", 6)
    check_count(a, 20, 40)
    clean = 0
    for n, c in a.records:
        text = safe_string(c[0])
        check_plain_text(a, n, text, "circumstance")
        kinds = comma_list(c[1])
        for kind in kinds:
            if kind not in ("All", "Married", "Relationship", "Fling", "Unknown"):
                error(a.name, n, f"father kind {kind!r} is unknown")
        if "All" in kinds and len(kinds) > 1:
            error(a.name, n, "All beside other kinds does not allow everything")
        v = ints(a, n, c, [2], 1, 5)
        v.update(ints(a, n, c, [3, 4], 0, 50))
        low = v[3] or 16
        high = v[4] or 50
        if low < 16 or high > 50 or low > high:
            error(a.name, n, f"mother ages {low} to {high} are not a range within 16 to 50")
        check_flag_cell(a, n, c[5], 5)
        if safe_string(c[5]) == "x":
            clean += 1
    if clean == 0:
        error(a.name, None, "no clean circumstance")
    if clean * 2 <= len(a.records):
        error(a.name, None, f"only {clean} of {len(a.records)} are clean; most should be")
    return a


def check_gendered_stories(d, file_name, allowed, low_per_gender=1):
    a = load_lines(d, file_name, 2)
    genders = []
    for n, c in a.records:
        text = safe_string(c[0])
        check_plain_text(a, n, text, "story", allow_angle=True)
        check_placeholders(a, n, text, allowed)
        genders.append(check_gender_cell(a, n, c[1], 1))
    for gender in (0, 1):
        count = sum(1 for g in genders if g in (gender, 2))
        if count < low_per_gender:
            error(a.name, None, f"{count} stories for gender {gender}, need {low_per_gender}")
        if not any(g == gender for g in genders):
            error(a.name, None, f"no story written for gender {gender} alone")
    return a


def check_hookups(d):
    a = load_lines(d, "hookup-scenarios.csv", 3)
    rows = []
    for n, c in a.records:
        text = safe_string(c[0])
        check_plain_text(a, n, text, "story", allow_angle=True)
        check_placeholders(a, n, text, HOOKUP_PLACEHOLDERS)
        if not text.startswith("you "):
            # appended after "Even though you have a girlfriend, " without a change of case
            error(a.name, n, "a hook-up story starts with 'you ' so that it follows the prefix")
        gender = check_gender_cell(a, n, c[1], 1)
        check_flag_cell(a, n, c[2], 2)
        rows.append((gender, safe_string(c[2]) == "x"))
    for gender in (0, 1):
        fitting = [clean for g, clean in rows if g in (gender, 2)]
        if len(fitting) < 5:
            error(a.name, None, f"only {len(fitting)} stories for gender {gender}")
        if not any(fitting):
            error(a.name, None, f"no clean story for gender {gender}")
        if not any(g == gender for g, _ in rows):
            error(a.name, None, f"no story written for gender {gender} alone")
    return a


def check_child_demands(d):
    a = load_lines(d, "child-demands.csv", 4)
    first_for_age = {}
    for n, c in a.records:
        v = ints(a, n, c, [0], 0, 120)
        v.update(ints(a, n, c, [1], 1, 100000))
        age = v[0]
        if age in first_for_age:
            error(a.name, n, f"age {age} listed twice (only the first record is used)")
        first_for_age.setdefault(age, (n, c))
        for column in (2, 3):
            wishes = comma_list(c[column])
            if not wishes or any(w == "" for w in wishes):
                error(a.name, n, f"column {column} needs non-empty wishes")
            for wish in wishes:
                check_plain_text(a, n, wish, "wish")
                if wish.startswith("to "):
                    error(a.name, n, f"wish {wish!r} follows 'to' and must not repeat it")
    for age in range(4, 19):
        if age not in first_for_age:
            error(a.name, None, f"no demand for age {age}")
    return a


def check_child_break_items(d):
    a = load_lines(d, "child-break-items.csv", 2)
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "item")
        text = safe_string(c[1])
        check_placeholders(a, n, text, BREAK_ITEM_PLACEHOLDERS)
        for needed in BREAK_ITEM_PLACEHOLDERS:
            if needed not in text:
                error(a.name, n, f"story lacks {needed}")
    return a


def check_insults(d):
    a = load_lines(d, "insults.csv", 3)
    check_count(a, 100, 150)
    kinds = {}
    texts = set()
    for n, c in a.records:
        text = safe_string(c[0])
        check_plain_text(a, n, text, "insult")
        if text in texts:
            error(a.name, n, f"insult {text!r} listed twice")
        texts.add(text)
        if not (text.startswith("a ") or text.startswith("an ")):
            error(a.name, n, "an insult is a noun phrase with its article ('I called him ...')")
        # The gender cell is only trimmed: quotes or other letter case would read as male.
        gender_text = c[1].strip()
        if gender_text not in ("male", "female", "both"):
            error(a.name, n, f"gender {c[1]!r} is not male, female or both")
        check_flag_cell(a, n, c[2], 2)
        kinds.setdefault(gender_text, []).append(safe_string(c[2]) == "x")
    for kind in ("male", "female", "both"):
        if not kinds.get(kind):
            error(a.name, None, f"no insult for {kind}")
        elif not any(kinds[kind]):
            error(a.name, None, f"no clean insult for {kind}")
    return a


def check_news(d, countries):
    a = load_lines(d, "news-events.csv", 2)
    check_count(a, 60, 120)
    types = {}
    texts = set()
    for n, c in a.records:
        kind = safe_string(c[0])
        if kind not in ["All", "All-Rare"] + DISASTERS:
            error(a.name, n, f"type {kind!r} is neither All, All-Rare nor a disaster")
        types[kind] = types.get(kind, 0) + 1
        text = safe_string(c[1])
        check_plain_text(a, n, text, "news", allow_angle=True)
        if text in texts:
            error(a.name, n, "the same news twice (a life shows each text once)")
        texts.add(text)
        check_placeholders(
            a, n, text, NEWS_PLACEHOLDERS,
            lambda p: range_placeholder(p, True) or alternatives_placeholder(p))
    if not types.get("All-Rare"):
        error(a.name, None, "no All-Rare news")
    if not any(k != "All-Rare" for k in types):
        error(a.name, None, "no news besides All-Rare")
    for disaster in DISASTERS:
        if not types.get(disaster):
            error(a.name, None, f"no news for {disaster}")
    if countries is not None:
        listed = set()
        for disasters in countries.values():
            listed.update(disasters)
        for kind in types:
            if kind in DISASTERS and kind not in listed:
                error(a.name, None, f"no country lists the disaster {kind}")
    return a


def check_wars(d):
    a = load_lines(d, "war-scenarios.csv", 2)
    stages = {}
    for n, c in a.records:
        stage = ints(a, n, c, [0], 1, 4)[0]
        stages[stage] = stages.get(stage, 0) + 1
        text = safe_string(c[1])
        check_plain_text(a, n, text, "war text", allow_angle=True)
        check_placeholders(
            a, n, text, WAR_PLACEHOLDERS,
            lambda p: range_placeholder(p, False) or alternatives_placeholder(p))
        if "<age>" in text and stage == 1:
            error(a.name, n, "a war that has just begun has no age to tell")
    for stage in (1, 2, 3, 4):
        if not 6 <= stages.get(stage, 0) <= 10:
            error(a.name, None, f"{stages.get(stage, 0)} texts for stage {stage}, expected 6 to 10")
    return a


def check_weapons(d):
    a = load_lines(d, "weapons.csv", 3)
    in_prison = 0
    names = set()
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "weapon")
        if name in names:
            error(a.name, n, f"weapon {name!r} listed twice")
        names.add(name)
        verb = safe_string(c[1])
        check_plain_text(a, n, verb, "verb")
        if " " in verb:
            error(a.name, n, "the verb is one past-tense word ('He {verb} your nose.')")
        check_flag_cell(a, n, c[2], 2)
        if safe_string(c[2]) == "x":
            in_prison += 1
    if in_prison == 0:
        error(a.name, None, "no weapon found in prison")
    if in_prison == len(a.records):
        error(a.name, None, "every weapon is a prison weapon")
    return a


def check_body_parts(d):
    a = load_lines(d, "body-parts.csv", 4)
    check_count(a, 40, 60)
    parts = []
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "body part")
        for column in (1, 2):
            if safe_string(c[column]) not in ("yes", "no"):
                error(a.name, n, f"column {column} must be yes or no (an x reads as no)")
        gender = check_gender_cell(a, n, c[3], 3)
        parts.append((name, safe_string(c[1]) == "yes", safe_string(c[2]) == "yes", gender))
    lowered = [p[0].lower() for p in parts]
    if len(lowered) != len(set(lowered)):
        error(a.name, None, "a body part is listed twice (letter case ignored)")
    for needed in ("lung", "liver", "pancreas"):
        if needed not in lowered:
            error(a.name, None, f"missing body part {needed!r}")
    if not any(assault and gender == 2 for _, _, assault, gender in parts):
        error(a.name, None, "no assaultable body part of either gender")
    for g in (0, 1):
        if not any(disease and gender in (g, 2) for _, disease, _, gender in parts):
            error(a.name, None, f"no diseasable body part for gender {g}")
        hurt = {name for name, _, assault, gender in parts if assault and gender in (g, 2)}
        if len(hurt) < 4:
            error(a.name, None, f"only {len(hurt)} assaultable names for gender {g}, need 4")
        if not any(gender == g and (disease or assault) for _, disease, assault, gender in parts):
            error(a.name, None, f"no body part of gender {g} alone")
        if not any(gender == g and assault for _, _, assault, gender in parts):
            error(a.name, None, f"no assaultable body part of gender {g} alone")
    return a


def check_death_types(d, drugs):
    a = load_lines(d, "death-types.csv", 3)
    check_count(a, 30, 60)
    kinds = {"Natural": [], "Disease": [], "Fluke": []}
    uses_drug = False
    for n, c in a.records:
        kind = safe_string(c[0])
        if kind not in kinds:
            error(a.name, n, f"kind {kind!r} is not Natural, Disease or Fluke")
            continue
        weight = ints(a, n, c, [1], 1, 10)[1]
        text = safe_string(c[2])
        check_plain_text(a, n, text, "sentence", allow_angle=True)
        check_placeholders(a, n, text, DEATH_PLACEHOLDERS)
        if not text.startswith("<pronoun> ") or text.count("<pronoun>") != 1:
            error(a.name, n, "a sentence starts with its one <pronoun>")
        # <pronoun> becomes You, She, My mother...: only verbs that agree with all of them.
        second = text.split(" ")[1] if " " in text else ""
        if second in ("was", "is", "has", "were", "are", "have"):
            error(a.name, n, f"'{second}' does not agree with every subject")
        if not text.endswith("."):
            error(a.name, n, "a sentence ends with a full stop")
        if "<drug>" in text:
            uses_drug = True
            if "overdose" not in text:
                error(a.name, n, "a drug death says overdose, so clean mode can pass over it")
        kinds[kind].append((weight, text))
    for kind, rows in kinds.items():
        if not any(w > 0 for w, _ in rows):
            error(a.name, None, f"no {kind} sentence of positive weight")
        if not any(w > 0 and "overdose" not in t for w, t in rows):
            error(a.name, None, f"no clean {kind} sentence")
    if uses_drug:
        if drugs is None:
            NOTES.append("drugs.csv not found: the overdose drug for <drug> was not checked")
        elif not any(overdose > 0 and common > 0 for overdose, common in drugs.values()):
            error(a.name, None, "a sentence holds <drug> but no drug that is drawn can overdose")
    return a


def check_plastic_surgeries(d):
    a = load_lines(d, "plastic-surgeries.csv", 11)
    found = {}
    for n, c in a.records:
        procedure = safe_string(c[0])
        check_plain_text(a, n, procedure, "procedure")
        description = safe_string(c[1])
        if description:
            check_plain_text(a, n, description, "description")
        for column in (2, 3):
            check_flag_cell(a, n, c[column].replace('"', ""), column)
        gender = check_gender_cell(a, n, c[4], 4)
        v = ints(a, n, c, [5], 0, 20)
        v.update(ints(a, n, c, [6], 1, 1000000))
        v.update(ints(a, n, c, [7], 18, 90))
        v.update(ints(a, n, c, [8], 1, 5))
        v.update(ints(a, n, c, [9, 10], 0, 6))
        append = safe_string(c[3]) == "x"
        name = procedure + (" surgery" if append else "")
        if "surgery surgery" in name:
            error(a.name, n, f"name reads {name!r}")
        key = procedure.lower().strip()
        if key in found:
            error(a.name, n, f"procedure {key!r} listed twice")
        found[key] = gender
    for key, genders in PROCEDURES.items():
        if key not in found:
            error(a.name, None, f"missing procedure {key!r}")
            continue
        for g in genders:
            if found[key] not in (g, 2):
                error(a.name, None, f"procedure {key!r} is not in the list for gender {g}")
    for key in found:
        if key not in PROCEDURES:
            error(a.name, None, f"procedure {key!r} has no launcher")
    return a


def check_witch_remedies(d, disease_names):
    a = load_lines(d, "witch-remedies.csv", 5)
    check_count(a, 15, 30)
    used = []
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "remedy")
        ints(a, n, c, [1], 0, 15)
        ints(a, n, c, [2], 0, 6)
        ints(a, n, c, [3], 1, 10)
        disease = safe_string(c[4])
        if disease:
            if disease not in disease_names:
                error(a.name, n, f"disease {disease!r} is not a disease type name (exact case)")
            used.append(disease)
    return a, sorted(set(used))


def check_house_types(d):
    a = load_lines(d, "house-types.csv", 13)
    check_count(a, 12, 20)
    common = 0
    names = set()
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "name")
        if name in names:
            error(a.name, n, f"house type {name!r} listed twice")
        names.add(name)
        for column in (1, 3):
            for piece in comma_list(c[column]):
                if piece:
                    check_plain_text(a, n, piece, f"column {column} entry")
        if not any(comma_list(c[3])):
            error(a.name, n, "needs descriptors")
        check_flag_cell(a, n, c[2].replace('"', ""), 2)
        check_flag_cell(a, n, c[10].replace('"', ""), 10)
        v = ints(a, n, c, [4, 5, 6, 7], 1, 12)
        v.update(ints(a, n, c, [8, 9], 0, 300))
        v.update(ints(a, n, c, [11], 1, 5))
        v.update(ints(a, n, c, [12], 0, 20))
        if v[4] > v[5] or v[6] > v[7] or v[8] > v[9]:
            error(a.name, n, "a minimum lies above its maximum")
        if v[12] >= 1:
            common += 1
    if common == 0:
        error(a.name, None, "no house type can be drawn")
    return a


def check_cruises(d, continents):
    a = load_lines(d, "cruises.csv", 4)
    check_count(a, 12, 20)
    names = set()
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "cruise")
        if name.lower().endswith("cruise"):
            error(a.name, n, "the description appends ' Cruise' itself")
        names.add(name)
        continent = safe_string(c[1])
        if continent not in continents:
            error(a.name, n, f"continent {continent!r} is none of {sorted(continents)}")
        ints(a, n, c, [2, 3], 1, 5)
    if len(names) < 3:
        error(a.name, None, "the market draws three different cruises")
    if len(names) != len(a.records):
        error(a.name, None, "a cruise name is listed twice")
    return a


def check_wedding_venues(d):
    a = load_lines(d, "wedding-venues.csv", 4)
    check_count(a, 10, 15)
    names = set()
    for n, c in a.records:
        name = safe_string(c[0])
        check_plain_text(a, n, name, "venue")
        names.add(name.lower())
        check_flag_cell(a, n, c[1].replace('"', ""), 1)
        ints(a, n, c, [2], 1, 5)
        ints(a, n, c, [3], 1, 6)
    # The planner finds the chosen venue again by its lower-cased name.
    if len(names) < 5 or len(names) != len(a.records):
        error(a.name, None, "needs five or more venues of distinct names")
    return a


def check_movies(d):
    a = load_lines(d, "movies.csv", 2)
    check_count(a, 60, 100)
    genres = ["Adventure", "Children", "Drama", "Fantasy", "Horror", "Comedy", "Thriller",
              "Documentary", "Romantic Comedy", "Sci-Fi"]
    children = 0
    others = 0
    titles = set()
    seen_genres = set()
    for n, c in a.records:
        title = safe_string(c[0])
        check_plain_text(a, n, title, "title", allow_angle=True)
        stripped = title
        for p in sorted(TITLE_PLACEHOLDERS, key=len, reverse=True):
            stripped = stripped.replace(p, "")
        if "<" in stripped or ">" in stripped:
            error(a.name, n, f"title {title!r} holds a placeholder no title may hold")
        if title in titles:
            error(a.name, n, f"title {title!r} listed twice")
        titles.add(title)
        genre = safe_string(c[1])
        if genre not in genres:
            error(a.name, n, f"genre {genre!r} is none of {genres}")
        seen_genres.add(genre)
        if genre == "Children":
            children += 1
        else:
            others += 1
    if children < 20:
        error(a.name, None, f"{children} children's movies, need 20")
    if others < 1:
        error(a.name, None, "no movie for grown-ups")
    for genre in genres:
        if genre not in seen_genres:
            error(a.name, None, f"no {genre} movie")
    return a


def check_pastimes(d):
    a = load_lines(d, "pastimes.csv", 1)
    check_count(a, 50, 80)
    texts = set()
    for n, c in a.records:
        text = c[0].strip()  # the reader keeps quotes here
        check_plain_text(a, n, text, "pastime")
        if text in texts:
            error(a.name, n, f"pastime {text!r} listed twice")
        texts.add(text)
        if text.startswith(("go ", "going ")):
            error(a.name, n, "a pastime follows 'go' and 'taking the team'")
    return a


# ---------------------------------------------------------------------------------------------
# Catalogue I sets read for the cross-set checks


def read_catalogue1(folder):
    diseases = drugs = countries = None
    path = folder / "disease-types.csv"
    if path.exists():
        lines = path.read_text(encoding="utf-8").split("\n")[1:]
        diseases = [split_cells(line)[0].strip() for line in lines if line.strip()]
    path = folder / "drugs.csv"
    if path.exists():
        drugs = {}
        for line in path.read_text(encoding="utf-8").split("\n")[1:]:
            cells = split_cells(line)
            if len(cells) >= 5:
                # overdose likeliness and commonness: the <drug> draw is weighted by commonness
                drugs[safe_string(cells[0])] = (safe_int(cells[3]) or 0, safe_int(cells[4]) or 0)
    path = folder / "countries.csv"
    if path.exists():
        countries = {}
        for line in path.read_text(encoding="utf-8").split("\n")[1:]:
            cells = split_cells(line)
            if len(cells) >= 9:
                countries[(safe_string(cells[0]), safe_string(cells[1]))] = [
                    piece.strip() for piece in cells[8].split(";") if piece.strip()]
    return diseases, drugs, countries


def main(argv):
    root = Path(__file__).resolve().parents[2]
    args = list(argv)
    catalogue1 = None
    if "--catalogue1" in args:
        i = args.index("--catalogue1")
        catalogue1 = Path(args[i + 1])
        del args[i:i + 2]
    data_dir = Path(args[0]) if args else root / "assets" / "data"
    diseases, drugs, countries = read_catalogue1(catalogue1 or data_dir)

    if diseases is None:
        NOTES.append("disease-types.csv not found: remedies checked against the required names")
        disease_names = set(REQUIRED_DISEASES)
    else:
        disease_names = set(diseases)
    if countries is None:
        NOTES.append("countries.csv not found: continents and disaster countries not cross-checked")
        continents = set(CONTINENTS)
    else:
        continents = {continent for continent, _ in countries}

    assets = [
        check_car_models(data_dir),
        check_car_parts(data_dir),
        check_animals(data_dir),
        check_birth_circumstances(data_dir),
        check_gendered_stories(data_dir, "breakup-scenarios.csv", BREAKUP_PLACEHOLDERS, 5),
        check_gendered_stories(data_dir, "bully-scenarios.csv", set(), 5),
        check_child_demands(data_dir),
        check_child_break_items(data_dir),
        check_insults(data_dir),
        check_news(data_dir, countries),
        check_wars(data_dir),
        check_weapons(data_dir),
        check_hookups(data_dir),
        check_body_parts(data_dir),
        check_death_types(data_dir, drugs),
        check_plastic_surgeries(data_dir),
    ]
    remedies, remedy_diseases = check_witch_remedies(data_dir, disease_names)
    assets += [
        remedies,
        check_house_types(data_dir),
        check_cruises(data_dir, continents),
        check_wedding_venues(data_dir),
        check_movies(data_dir),
        check_pastimes(data_dir),
    ]

    for asset in assets:
        print(f"{asset.name:28} {len(asset.records):4} records")
    print("diseases named by remedies: " + ", ".join(remedy_diseases))
    for note in NOTES:
        print("note: " + note)
    for message in ERRORS:
        print("error: " + message)
    if ERRORS:
        print(f"{len(ERRORS)} errors")
        return 1
    print("all catalogue II checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
