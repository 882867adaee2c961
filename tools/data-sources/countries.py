#!/usr/bin/env python3
"""Writes assets/data/countries.csv from country-facts.json and cities.json (made by cities.mjs).

Usage: python3 countries.py > ../../assets/data/countries.csv   (not run by the build)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
# A can of cola in the United States, in dollars; every other country's price follows its price level.
US_COLA_PRICE = 2.00

HEADER = ["Continent", "Name", "Code", "DefiniteArticle", "Demonym", "ReversesNames", "Cities", "Religion",
          "Disasters", "TravelAppeal", "Volatility", "Strictness", "Population", "PriceOfCoke",
          "LifeExpectancyMale", "LifeExpectancyFemale", "RetirementAgeMale", "RetirementAgeFemale",
          "DrivingAge", "SchoolLeavingAge", "Hdi", "TopTaxRate", "DeathPenalty", "Prostitution"]


def number(value):
    text = ("%.3f" % value).rstrip("0").rstrip(".")
    return text


def main():
    facts = json.load(open(os.path.join(HERE, "country-facts.json"), encoding="utf-8"))
    cities = json.load(open(os.path.join(HERE, "cities.json"), encoding="utf-8"))
    lines = [",".join(HEADER)]
    for code, f in facts.items():
        cells = [f["continent"], f["name"], code, f["definiteArticle"], f["demonym"], f["reversesNames"],
                 ";".join(cities[code]), f["religion"], ";".join(f["disasters"]), str(f["travelAppeal"]),
                 str(f["volatility"]), str(f["strictness"]), str(f["population"]),
                 "%.2f" % (US_COLA_PRICE * f["priceLevel"] / 100.0),
                 str(f["lifeExpectancyMale"]), str(f["lifeExpectancyFemale"]), str(f["retirementAgeMale"]),
                 str(f["retirementAgeFemale"]), str(f["drivingAge"]), str(f["schoolLeavingAge"]),
                 "%.3f" % f["hdi"], number(f["topTaxRate"]), f["deathPenalty"], f["prostitution"]]
        for cell in cells:
            if any(ch in cell for ch in ',"\n'):
                raise SystemExit("cell needs no quoting here: %r" % cell)
        lines.append(",".join(cells))
    # No line feed after the last record: the reader makes a record of every line after the header.
    os.sys.stdout.write("\n".join(lines))


if __name__ == "__main__":
    main()
