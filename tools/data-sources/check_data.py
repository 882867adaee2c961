#!/usr/bin/env python3
"""Checks the plain data sets under assets/data/ before they are committed.

Lines are cut into cells the way the game reads them (a comma cuts only where an even number of
double quotes follows it to the end of the line); every line must have its columns, every number
must parse, and the sets must hold what the game's lookups and bounded draws rely on.
Usage: python3 tools/data-sources/check_data.py [data folder]   (exit status 1 on any failure)
"""
import os
import random
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "data")

failures = []


def fail(where, message):
    failures.append("%s: %s" % (where, message))


# ---------------------------------------------------------------- reading, as the game does

def split_cells(line):
    """Cuts at each comma followed by an even number of quote characters up to the line's end."""
    quotes_after = line.count('"')
    cells, start = [], 0
    for i, ch in enumerate(line):
        if ch == '"':
            quotes_after -= 1
        elif ch == "," and quotes_after % 2 == 0:
            cells.append(line[start:i])
            start = i + 1
    cells.append(line[start:])
    return cells


def safe_string(cell):
    return cell.replace('"', "").strip()


def is_int(text):
    return re.fullmatch(r"[+-]?\d+", text) is not None


def safe_int(cell, where):
    text = cell.strip()
    if text == "":
        return 0
    if not is_int(text):
        fail(where, "not a whole number: %r" % cell)
        return 0
    return int(text)


def decimal(text, where):
    try:
        return float(text)
    except ValueError:
        fail(where, "not a number: %r" % text)
        return 0.0


def money_int(cell, where):
    text = safe_string(cell).replace("$", "").replace(",", "")
    if not is_int(text):
        fail(where, "not a whole amount: %r" % cell)
        return 0
    return int(text)


def read_set(name, columns):
    """Records of one set: a list of (line number, cells); the header line is skipped."""
    path = os.path.join(DATA, name + ".csv")
    where = name + ".csv"
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        fail(where, "not UTF-8: %s" % e)
        return []
    if "\r" in text:
        fail(where, "carriage return found (line ends must be LF)")
    if text.startswith("\ufeff"):
        fail(where, "byte-order mark at the start")
    lines = text.split("\n")
    if len(lines) < 2:
        fail(where, "no records after the header")
    records = []
    for number, line in enumerate(lines[1:], start=2):
        if line.strip() == "":
            fail(where, "line %d is blank (the reader would make an empty record of it)" % number)
            continue
        cells = split_cells(line)
        if line.count('"') % 2:
            fail(where, "line %d has an odd number of quote characters" % number)
        if len(cells) != columns:
            fail(where, "line %d has %d cells, not %d" % (number, len(cells), columns))
            cells = (cells + [""] * columns)[:columns]
        records.append((number, cells))
    return records


def flag_cell(cell, where, yes="x"):
    text = cell.strip()
    if text not in (yes, "", "no") or (yes == "yes" and text not in ("yes", "no")):
        fail(where, "flag cell %r is neither %r nor empty" % (cell, yes))
    return text == yes


def gender_cell(cell, where):
    text = cell.strip()
    if text not in ("male", "female", "both"):
        fail(where, "gender %r is not male, female or both" % cell)
    return {"male": 0, "female": 1}.get(text, 2)


# ---------------------------------------------------------------- fixed vocabularies

FLAG_CODES = ("ar au br ca cl cn co cu de eg es et fr gb gr ie il in ir it jm jp kr mx ng nl nz pa pe ph "
              "rs ru sa se tr us ve za").split()
HYPHENATED = ["us", "gb", "ca", "au", "nz", "ie"]
DISASTERS = ["Earthquake", "Flood", "Hurricane", "Tornado", "Wildfire", "Drought", "Tsunami", "Volcano",
             "Typhoon", "Blizzard", "Landslide", "Heatwave"]
CONTINENTS = ["Africa", "Asia", "Europe", "North America", "South America", "Oceania"]

COMPANY_TYPES = ["Corporate", "Newspaper", "Television", "Police Department", "Fire Department", "Restaurant",
                 "Law Firm", "Municipal", "Strip Club", "Ride Sharing App", "Car Dealer", "Real Estate",
                 "Mortuary", "Dental Office", "Publisher", "Film Studio", "Library", "School District",
                 "Small Business", "Medical Office", "Bank", "Retailer", "Airline", "Travel Agency", "Hospital",
                 "Salon", "Veterinary Clinic", "Grocery Store", "Farm", "Insurance Agency", "Church", "Circus",
                 "Nightclub", "Fishery", "Fast Food", "Escort Agency", "Gym", "Colony", "Workshop", "Treasure",
                 "Egg", "Haunted House"]
COMPANIES_PER_PLACE = {6: 20, 19: 20, 1: 8, 7: 6}
for t in (3, 9, 11, 20, 21, 22, 23, 28, 33, 35):
    COMPANIES_PER_PLACE[t] = 3
for t in (2, 10, 12, 13, 14, 15, 16, 24, 25, 26, 27, 29, 30, 32, 34, 36):
    COMPANIES_PER_PLACE[t] = 2

EDUCATION = {"None": 0, "High School": 2, "Community College": 11, "Undergraduate": 12, "Pharmacy": 21,
             "Law": 22, "Veterinary": 23, "Dental": 24, "Medical": 25, "Graduate": 26, "Nursing": 27,
             "Business": 28}
MAJORS = ["English", "Mathematics", "Psychology", "Engineering", "Information Systems", "Computer Science",
          "Arts", "Dance", "Education", "Nursing", "Biology", "Chemistry", "Music", "History",
          "Political Science", "Finance"]
ATTRIBUTES = ["Discipline", "Intelligence", "Appearance", "Karma", "Health"]

CAREER_KEYS = """Accountant|Actor|Animator|Archaeologist|Architect|Auto Mechanic|Baggage Handler|Banker|Bartender|
Beekeeper|Bouncer|Brain Surgeon|Bus Driver|Business Analyst|Butcher|Cameraman|Cashier|Cat Behavior Consultant|Chef|
Chemical Engineer|Chimney Sweep|Chiropractor|Circus Performer|Clown|Computer Programmer|Construction Worker|
Crab Fisherman|Dancer|Database Administrator|Dental Hygienist|Dentist|Detective|Disk Jockey|Driver|Editor|
Electrician|Escort|Exorcist|Exotic Dancer|Factory Worker|Family Physician|Farmer|Fast Food Worker|Financial Advisor|
Financial Analyst|Firefighter|Fisherman|Flight Attendant|Grocer|Hairdresser|Housekeeper|Insurance Agent|
Interior Designer|Internal Auditor|Technical Support Specialist|Janitor|Judge|Landscaper|Lawyer|Librarian|Lumberjack|
Magician|Mail Carrier|Makeup Artist|Male Stripper|Marine Biologist|Massage Therapist|Mechanical Engineeer|Moonshiner|
Mortician|Nude Art Model|Nurse|Operations Analyst|Painter|Paralegal|Pet Groomer|Pharmacist|Photographer|
Physical Therapist|Pilot|Plumber|Police Officer|Porn Set Janitor|Pornographer|Pornography Historian|
Porta Potty Pumper|Psychiatrist|Puppeteer|Real Estate Agent|Receptionist|Reporter|Restaurant Worker|
Retail Salesperson|Roadkill Remover|School Administrator|School Teacher|Sculptor|Security Guard|Stockbroker|Stuntman|
Tailor|Telemarketer|Translator|Travel Agent|Trucker|Veterinarian|Waste Collector|Water Slide Tester|Worm Picker|
Writer""".replace("\n", "").split("|")
HOLIDAY_KEYS = ["Vampire", "Zombie", "Pilgrim", "Elf", "Santa Claus", "Cupid", "Leprechaun", "Witch",
                "Easter Bunny"]

DISEASE_KEYS = ["alcohol poisoning", "alien hand syndrome", "Alzheimer's disease", "anorexia", "anxiety",
                "appendicitis", "bacterial vaginosis", "bowel incontinence", "bowel polyps", "bronchitis", "bulimia",
                "bunions", "chicken pox", "chlamydia", "cold sores", "common cold", "pink eye", "constipation",
                "croup", "dementia", "depression", "diarrhea", "E. coli", "ebola", "epilepsy",
                "erectile dysfunction", "fish odor syndrome", "flatulence", "flu", "food poisoning",
                "foreign accent syndrome", "genital herpes", "genital retraction syndrome", "gonorrhea", "gout",
                "gynecomastia", "hay fever", "hearing loss", "heart disease", "hemorrhoids", "HIV", "insomnia",
                "lactose intolerance", "laryngitis", "mad cow disease", "malaria", "malnutrition", "menopause",
                "migraines", "mumps", "narcolepsy", "pica", "pneumonia", "rabies", "scarlet fever",
                "schizophrenia", "sexsomnia", "swine flu", "syphilis", "tonsillitis", "tuberculosis",
                "vaginal dryness", "walking corpse syndrome", "werewolf syndrome", "whooping cough",
                "yellow fever", "hair loss", "jock itch", "athlete's foot"]
DISEASES_REQUIRED = ["gonorrhea", "chlamydia", "syphilis", "genital herpes", "HIV", "hepatitis b", "constipation",
                     "food poisoning", "E. coli", "flatulence", "diarrhea", "common cold", "ringworm",
                     "staph infection", "flu", "athlete's foot", "anorexia", "bulimia", "depression", "anxiety",
                     "rabies", "asthma", "laryngitis", "bronchitis", "heart disease", "cancer", "cirrhosis",
                     "diabetes", "ulcers", "gout", "alcohol poisoning", "insomnia", "malnutrition", "schizophrenia"]
DRUG_KEYS = ["cocaine", "marijuana", "methamphetamine", "magic mushrooms", "acid", "oxycodone", "heroin", "opium",
             "ecstasy", "GHB", "ketamine", "PCP", "salvia", "mescaline", "nitrous oxide", "anabolic steroids",
             "morphine", "sleeping pills", "valium", "ritalin", "xanax", "adderall", "vicodin", "cigarettes",
             "crack cocaine", "cough syrup"]
FOOD_KEYS = ["caviar", "oysters", "milt", "chicken feet", "sheep's heart", "tripe", "tuna eyeballs", "octopus",
             "grasshoppers", "escargot", "pufferfish", "frog legs", "Rocky Mountain oysters", "horse meat sashimi",
             "deep fried crocodile", "fried rattlesnake", "fried tarantula", "boiled silkworms", "steak tartare",
             "guinea pig", "turtle soup", "cobra's heart", "shark fin soup", "whale sashimi", "dog meat",
             "deep-fried locust", "grits", "fried chicken gizzards", "reindeer hot dogs", "fried pig intestines",
             "pickled pig's feet", "poutine", "jellied moose nose", "chocolate covered bacon", "elk burgers",
             "dried lizard"]
TOKENS = ["<prefix>", "<suffix>", "<first name> <surname>", "<surname>", "<surname2>", "<surname possessive>",
          "<first name possessive>", "<first name>", "<city>", "<color>", "<type>"]


def same_set(where, found, wanted):
    missing = [x for x in wanted if x not in found]
    extra = [x for x in found if x not in wanted]
    if missing:
        fail(where, "missing: %s" % ", ".join(missing))
    if extra:
        fail(where, "not expected: %s" % ", ".join(extra))


def duplicates(items):
    seen, dups = set(), []
    for x in items:
        if x in seen:
            dups.append(x)
        seen.add(x)
    return dups


def latin_name(name):
    for ch in name:
        if ch in " '-.":
            continue
        if not unicodedata.name(ch, "").startswith("LATIN"):
            return False
    return True


# ---------------------------------------------------------------- countries and names

def check_countries():
    where = "countries.csv"
    records = read_set("countries", 24)
    countries = {}
    all_cities = []
    disasters_seen = set()
    for line, c in records:
        w = "%s line %d" % (where, line)
        code = safe_string(c[2])
        if code != code.lower() or len(code) != 2:
            fail(w, "code %r is not two lower-case letters" % code)
        if safe_string(c[0]) not in CONTINENTS:
            fail(w, "continent %r is not one of %s" % (c[0], CONTINENTS))
        for col in (3, 5, 22, 23):
            if c[col].strip() not in ("yes", "no"):
                fail(w, "column %d is %r, not yes or no" % (col, c[col]))
        if not safe_string(c[1]) or not safe_string(c[4]) or not c[7].strip():
            fail(w, "name, demonym or religion is empty")
        cities = [x.strip() for x in c[6].split(";")]
        if any('"' in x or not x for x in cities):
            fail(w, "a city is empty or holds a quote character")
        if not 5 <= len(cities) <= 15:
            fail(w, "%d cities, not 5 to 15" % len(cities))
        all_cities.extend(cities)
        disasters = [x.strip() for x in c[8].split(";")]
        for d in disasters:
            if d not in DISASTERS:
                fail(w, "disaster %r is not one of the twelve kinds" % d)
        disasters_seen.update(disasters)
        ints = {}
        for col in (9, 10, 11, 14, 15, 16, 17, 18, 19):
            ints[col] = safe_int(c[col], "%s column %d" % (w, col))
        for col in (9, 10, 11):
            if not 1 <= ints[col] <= 5:
                fail(w, "score in column %d is %d, not 1 to 5" % (col, ints[col]))
        population = c[12].replace('"', "").strip().replace(",", "")
        if not is_int(population) or int(population) <= 0:
            fail(w, "population %r" % c[12])
        price = decimal(c[13].strip().replace("$", ""), w)
        hdi = decimal(c[20].strip(), w)
        tax = decimal(c[21].strip().replace("%", ""), w)
        if price <= 0 or not 0 < hdi < 1 or tax < 0:
            fail(w, "price, development index or tax rate out of range")
        if not 40 <= ints[14] <= 95 or not 40 <= ints[15] <= 95:
            fail(w, "life expectancy out of range")
        if not 50 <= ints[16] <= 70 or not 50 <= ints[17] <= 70:
            fail(w, "retirement age out of range")
        if not 14 <= ints[18] <= 18:
            fail(w, "driving age out of range")
        # The first school years run from 6 to the leaving age less three, then three years follow.
        if not 12 <= ints[19] <= 18:
            fail(w, "school-leaving age out of range")
        if code in countries:
            fail(w, "code %r twice" % code)
        countries[code] = dict(name=safe_string(c[1]), cities=cities, price=price, tax=tax)
    same_set(where, list(countries), FLAG_CODES)
    dups = duplicates(all_cities)
    if dups:
        fail(where, "city names given twice: %s" % ", ".join(dups))
    missing = [d for d in DISASTERS if d not in disasters_seen]
    if missing:
        fail(where, "no country lists the disasters %s" % ", ".join(missing))
    us = countries.get("us")
    if us:
        if not (us["tax"] > 0 and us["price"] > 0):
            fail(where, "us needs a tax rate and a price above 0")
        most = max(len(x["cities"]) for k, x in countries.items() if k != "us")
        if len(us["cities"]) <= most:
            fail(where, "us must have the most cities")
    if len(duplicates([x["name"] for x in countries.values()])):
        fail(where, "a country name twice")
    return countries


def check_names(countries):
    where = "names.csv"
    records = read_set("names", 4)
    names = {}
    for line, c in records:
        w = "%s line %d" % (where, line)
        code = c[0].strip()
        lists = [[x.strip() for x in cell.replace('"', "").split("|")] for cell in c[1:4]]
        for label, lst in zip(("male names", "female names", "surnames"), lists):
            if not 50 <= len(lst) <= 150:
                fail(w, "%d %s, not 50 to 150" % (len(lst), label))
            for n in lst:
                if not n or not latin_name(n):
                    fail(w, "%s: %r is empty or not in Latin letters" % (label, n))
            dups = duplicates(lst)
            if dups:
                fail(w, "%s given twice: %s" % (label, ", ".join(dups)))
        if code in names:
            fail(w, "code %r twice" % code)
        names[code] = lists
    same_set(where, list(names), list(countries))
    for code in HYPHENATED:
        surnames = sorted(set(names.get(code, [[], [], []])[2]), key=len)
        if len(surnames) < 2 or len(surnames[0]) + len(surnames[1]) > 13:
            fail(where, "%s needs two different surnames of 13 letters together" % code)
    return names


# ---------------------------------------------------------------- health

def check_diseases():
    where = "disease-types.csv"
    records = read_set("disease-types", 19)
    diseases = []
    for line, c in records:
        w = "%s line %d" % (where, line)
        name = c[0].strip()
        if not name or '"' in name:
            fail(w, "name %r is empty or quoted" % c[0])
        for col in (1, 2, 3, 5, 9, 17, 18):
            flag_cell(c[col], "%s column %d" % (w, col))
        d = dict(name=name, gender=gender_cell(c[4], w), contracts=safe_int(c[6], w), cures=safe_int(c[7], w),
                 treatment=safe_int(c[8], w), min_age=safe_int(c[10], w), max_age=safe_int(c[11], w),
                 seriousness=safe_int(c[16], w), cost=safe_int(c[15], w))
        scores = [safe_int(c[col], w) for col in (12, 13, 14)]
        if not 0 <= d["contracts"] <= 5 or not 0 <= d["cures"] <= 15 or not 0 <= d["treatment"] <= 5:
            fail(w, "contract, cure or treatment score out of range")
        if not 1 <= d["seriousness"] <= 5 or d["cost"] < 1 or not all(0 <= s <= 6 for s in scores):
            fail(w, "seriousness, cost or impact score out of range")
        if d["max_age"] and d["max_age"] < d["min_age"]:
            fail(w, "age bounds reversed")
        if c[1].strip() == "x" and c[2].strip() == "x":
            fail(w, "both articles")
        diseases.append(d)
    names = [d["name"] for d in diseases]
    dups = duplicates([n.lower() for n in names])
    if dups:
        fail(where, "names given twice (letter case ignored): %s" % ", ".join(dups))
    for n in DISEASES_REQUIRED + DISEASE_KEYS:
        if n not in names:
            fail(where, "required disease %r missing" % n)
    # The yearly step draws a disease caught on one's own at every age, for men and women.
    for age in range(0, 151):
        for gender in (0, 1):
            if not any(d["contracts"] > 0 and (d["min_age"] == 0 or age >= d["min_age"]) and
                       (d["max_age"] == 0 or age <= d["max_age"]) and d["gender"] in (2, gender)
                       for d in diseases):
                fail(where, "no disease caught on one's own at age %d for gender %d" % (age, gender))
    return {n.lower() for n in names}


def check_drugs():
    where = "drugs.csv"
    records = read_set("drugs", 9)
    drugs = []
    for line, c in records:
        w = "%s line %d" % (where, line)
        name = safe_string(c[0])
        nicknames = [x.strip() for x in safe_string(c[1]).split("|")]
        if not any(nicknames):
            fail(w, "no nickname")
        scores = [safe_int(c[col], w) for col in range(2, 7)]
        if not 1 <= scores[0] <= 5:
            fail(w, "addictiveness %d, not 1 to 5" % scores[0])
        drugs.append(dict(name=name, overdose=scores[1], commonness=scores[2],
                          illegal=flag_cell(c[8], w), tested=flag_cell(c[7], w)))
    names = [d["name"] for d in drugs]
    same_set(where, names, DRUG_KEYS)
    if duplicates(names):
        fail(where, "a drug name twice")
    if not any(d["commonness"] >= 1 for d in drugs):
        fail(where, "no drug of commonness 1 or more")
    if not any(d["illegal"] for d in drugs):
        fail(where, "no illegal drug")
    if not any(d["overdose"] >= 2 for d in drugs):
        fail(where, "no drug with an overdose score of 2 or more")


def check_food():
    where = "food.csv"
    records = read_set("food", 3)
    names = []
    for line, c in records:
        w = "%s line %d" % (where, line)
        names.append(safe_string(c[0]))
        safe_int(c[1], w)
        if not 0 <= safe_int(c[2], w) <= 8:
            fail(w, "sickness score out of 0 to 8")
    same_set(where, names, FOOD_KEYS)
    if duplicates(names):
        fail(where, "a food twice")


# ---------------------------------------------------------------- careers

def track_positions(title, track):
    if track in ("None", ""):
        return [title]
    if track in ("Abbreviated", "Corporate"):
        return ["Jr. " + title, title, "Sr. " + title]
    if track == "Working Class":
        return ["Apprentice " + title, title]
    if track == "Corporate Management":
        return ["Assistant Vice President", "Vice President", "First Vice President", "Senior Vice President",
                "Executive Vice President", "Managing Director", "CEO"]
    return [x.strip() for x in track.split(",")]


def check_careers(disease_names):
    where = "careers.csv"
    records = read_set("careers", 27)
    titles, educations, majors_seen = [], set(), set()
    appearance_pick = False
    for line, c in records:
        w = "%s line %d" % (where, line)
        title = safe_string(c[0])
        titles.append(title)
        company = safe_string(c[1])
        if company not in COMPANY_TYPES:
            fail(w, "company type %r unknown" % company)
        education = safe_string(c[3])
        if education not in EDUCATION:
            fail(w, "education %r unknown" % education)
        majors = [x.strip() for x in safe_string(c[4]).split(",")]
        holiday = safe_string(c[26])
        if education == "Undergraduate":
            for m in majors:
                if m not in [x.upper() for x in MAJORS]:
                    fail(w, "major %r is not an upper-case major name" % m)
            majors_seen.update(majors)
        elif majors != [""]:
            fail(w, "majors given for a career that does not ask for university")
        if not holiday:
            educations.add(education)
        positions = track_positions(title, safe_string(c[5]))
        if any(not p for p in positions):
            fail(w, "an empty position title")
        skip = safe_int(c[6], w)
        years = safe_int(c[7], w)
        if not 0 <= skip < len(positions):
            fail(w, "positions that can be skipped: %d of %d" % (skip, len(positions)))
        if len(positions) > 1 and years < len(positions):
            fail(w, "track years %d for %d positions" % (years, len(positions)))
        start, cap = money_int(c[8], w), money_int(c[9], w)
        if not 0 < start < cap:
            fail(w, "salary range %d to %d" % (start, cap))
        if safe_string(c[10]) not in ATTRIBUTES:
            fail(w, "success attribute %r unknown" % c[10])
        disease_cell = safe_string(c[11])
        if disease_cell:
            for d in disease_cell.split(","):
                if d.strip().lower() not in disease_names:
                    fail(w, "disease %r is not a disease type" % d.strip())
        stress = safe_int(c[12], w)
        commonness = safe_int(c[13], w)
        if not 1 <= stress <= 5 or commonness < 1:
            fail(w, "stress or commonness out of range")
        gender_cell(c[14], w)
        for col in range(15, 19):
            if not 0 <= safe_int(c[col], w) <= 100:
                fail(w, "column %d out of 0 to 100" % col)
        if safe_int(c[17], w) >= 50 and not holiday:
            appearance_pick = True
        for col in range(19, 26):
            flag_cell(c[col], "%s column %d" % (w, col))
        if holiday:
            if title not in HOLIDAY_KEYS:
                fail(w, "a holiday date on a career that is not a holiday career")
            m = re.fullmatch(r"(\d\d)-(\d\d)", holiday)
            if not m or not (1 <= int(m.group(1)) <= 12 and 1 <= int(m.group(2)) <= 31):
                fail(w, "holiday date %r is not MM-dd" % holiday)
        elif title in HOLIDAY_KEYS:
            fail(w, "holiday career without a date")
    same_set(where, titles, CAREER_KEYS + HOLIDAY_KEYS)
    if duplicates(titles):
        fail(where, "titles given twice: %s" % ", ".join(duplicates(titles)))
    same_set(where + " (education levels)", sorted(educations), sorted(EDUCATION))
    same_set(where + " (university majors)", sorted(majors_seen), sorted(m.upper() for m in MAJORS))
    if not appearance_pick:
        fail(where, "no career with a minimum appearance of 50 or more")


# ---------------------------------------------------------------- schools and military

def check_colleges():
    where = "colleges.csv"
    records = read_set("colleges", 5)
    kinds = []
    for line, c in records:
        w = "%s line %d" % (where, line)
        kind = safe_string(c[0])
        kinds.append(kind)
        prerequisites = safe_string(c[1])
        if prerequisites:
            for p in prerequisites.split("|"):
                if p not in MAJORS:
                    fail(w, "prerequisite %r is not a major name as written (no blanks around |)" % p)
        elif kind != "Undergraduate":
            fail(w, "a post-graduate school that admits no major")
        if safe_int(c[2], w) < 1 or safe_int(c[3], w) < 1 or not 1 <= safe_int(c[4], w) <= 5:
            fail(w, "years, tuition or difficulty out of range")
    same_set(where, kinds, ["Undergraduate", "Pharmacy", "Law", "Veterinary", "Dental", "Medical", "Graduate",
                            "Nursing", "Business"])


def check_military_ranks():
    where = "military-ranks.csv"
    records = read_set("military-ranks", 14)
    grades = []
    last_salary = {}
    for line, c in records:
        w = "%s line %d" % (where, line)
        code = c[0].strip()
        status = c[1].strip()
        if not re.fullmatch(r"[A-Z]\d+", code) or status not in ("Enlisted", "Officer"):
            fail(w, "grade %r or status %r" % (code, status))
            continue
        if (code[0] == "E") != (status == "Enlisted"):
            fail(w, "grade letter does not match the status")
        if any(not c[col].strip() for col in range(2, 7)):
            fail(w, "a branch title is empty")
        salary = c[7].strip().replace('"', "").strip().replace(",", "").replace("$", "")
        if not is_int(salary):
            fail(w, "salary %r" % c[7])
            continue
        if int(salary) <= last_salary.get(status, 0):
            fail(w, "pay does not rise with the grade")
        last_salary[status] = int(salary)
        for col in range(8, 14):
            safe_int(c[col].strip(), w)
        grades.append(code)
    same_set(where, grades, ["E%d" % i for i in range(1, 10)] + ["O%d" % i for i in range(1, 11)])


# ---------------------------------------------------------------- company names

def check_company_names(countries, names):
    where = "company-name-structure.csv"
    records = read_set("company-name-structure", 5)
    colors = [safe_string(c[0]) for _, c in read_set("company-name-color", 1)]
    kinds = [safe_string(c[0]) for _, c in read_set("company-name-type", 1)]
    if len(set(colors)) < 20 or len(set(kinds)) < 20 or "" in colors or "" in kinds:
        fail("company-name-color.csv / company-name-type.csv", "fewer than 20 words, or an empty one")
    structures = {}
    for line, c in records:
        w = "%s line %d" % (where, line)
        kind = safe_string(c[0])
        lists = [[x.strip() for x in safe_string(cell).split(",")] for cell in c[1:5]]
        formats, prefixes, suffixes, predefined = lists
        for f in formats + predefined:
            leftover = f
            for t in TOKENS:
                leftover = leftover.replace(t, "")
            if "<" in leftover or ">" in leftover:
                fail(w, "unknown token in %r" % f)
        for f in formats:
            if "<prefix>" in f and prefixes == [""]:
                fail(w, "%r needs prefixes" % f)
            if "<suffix>" in f and suffixes == [""]:
                fail(w, "%r needs suffixes" % f)
        if "" in formats and predefined == [""]:
            fail(w, "an empty template and no predefined names")
        if kind in structures:
            fail(w, "type %r twice" % kind)
        structures[kind] = lists
    same_set(where, list(structures), COMPANY_TYPES)
    if failures:
        return

    # Set every country's cities up the way a place does and make sure all 128 names come out unique
    # within a fraction of the game's 20,000 draws per company.
    rng = random.Random(7)

    def draw_name(kind, code, city):
        formats, prefixes, suffixes, predefined = structures[kind]
        male, female, last = names[code]
        name = rng.choice(formats)
        if name == "" and predefined:
            name = rng.choice(predefined)
        first = lambda: rng.choice(male if rng.random() < 0.5 else female)
        for token, value in (("<prefix>", lambda: rng.choice(prefixes)),
                             ("<suffix>", lambda: rng.choice(suffixes)),
                             ("<first name> <surname>", lambda: first() + " " + rng.choice(last)),
                             ("<surname>", lambda: rng.choice(last)),
                             ("<surname2>", lambda: rng.choice(last)),
                             ("<surname possessive>", lambda: rng.choice(last) + "'s"),
                             ("<first name possessive>", lambda: first() + "'s"),
                             ("<first name>", first),
                             ("<city>", lambda: city),
                             ("<color>", lambda: rng.choice(colors)),
                             ("<type>", lambda: rng.choice(kinds))):
            if token in name:
                name = name.replace(token, value())
        return name

    worst = 0
    for code, country in countries.items():
        for city in country["cities"]:
            taken = set()
            for type_no, kind in enumerate(COMPANY_TYPES, start=1):
                for _ in range(COMPANIES_PER_PLACE.get(type_no, 1)):
                    for tries in range(1, 2001):
                        name = draw_name(kind, code, city)
                        if name and name not in taken:
                            break
                    else:
                        fail(where, "%s, %s: no free %s name in 2000 draws" % (city, code, kind))
                    worst = max(worst, tries)
                    taken.add(name)
            if len(taken) != 128:
                fail(where, "%s, %s: %d companies, not 128" % (city, code, len(taken)))
    print("company names: the hardest name of any place took %d draws" % worst)


def main():
    countries = check_countries()
    names = check_names(countries)
    disease_names = check_diseases()
    check_drugs()
    check_food()
    check_careers(disease_names)
    check_colleges()
    check_military_ranks()
    if not failures:
        check_company_names(countries, names)
    for f in failures:
        print("FAIL " + f)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
