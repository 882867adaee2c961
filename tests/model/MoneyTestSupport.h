// The stage of the money and belongings tests: the model stage with a finances record in the life,
// and makers of car models, house types, pay and belongings whose every value the test chooses.
#pragma once

#include <memory>
#include <string>

#include "data/PalimorDataCarModel.h"
#include "data/PalimorDataCarPart.h"
#include "data/PalimorDataHouseType.h"
#include "engine/PalimorLife.h"
#include "model/PalimorSimCar.h"
#include "model/PalimorSimFinances.h"
#include "model/PalimorSimHouse.h"
#include "model/PalimorSimLoan.h"
#include "model/PalimorSimOccupationEmployee.h"
#include "model/PalimorSimOccupationMilitary.h"
#include "tests/model/ModelTestSupport.h"

class MoneyTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Life()->Finances = std::make_shared<PalimorSimFinances>();
  }

  PalimorSimFinances& Finances() { return *Life()->Finances; }
  void SetBalance(float balance) { Finances().BankBalance = balance; }

  // The hero works a job paying `salary` a year.
  void GiveJob(float salary) {
    auto employee = Employment(Job(Career("Clerk", 3)), 1);
    employee->Salary = salary;
    hero->Occupation = employee;
  }
  void PutInMilitary(float salary) {
    auto military = std::make_shared<PalimorSimOccupationMilitary>();
    military->Salary = salary;
    hero->Occupation = military;
  }

  static std::shared_ptr<PalimorDataCarModel> CarModel(float cost, int depreciation = 3, int reliability = 3,
                                                       int longevity = 2, int carType = 1) {
    auto model = std::make_shared<PalimorDataCarModel>();
    model->Make = "Testa";
    model->Model = "Roadster";
    model->CarType = carType;
    model->Cost = cost;
    model->DepreciationScore = depreciation;
    model->ReliabilityScore = reliability;
    model->LongevityScore = longevity;
    return model;
  }
  // A car of the model at that age and condition, made without any draw.
  static std::shared_ptr<PalimorSimCar> Car(std::shared_ptr<PalimorDataCarModel> model, int age = 0,
                                            float condition = 100.0f) {
    auto car = std::make_shared<PalimorSimCar>();
    car->Model = std::move(model);
    car->Age = age;
    car->Condition = condition;
    return car;
  }

  static std::shared_ptr<PalimorDataHouseType> HouseType(int priceScore = 3, bool appreciates = false) {
    auto type = std::make_shared<PalimorDataHouseType>();
    type->Name = "bungalow";
    type->MinBedrooms = 2;
    type->MaxBedrooms = 4;
    type->MinBathrooms = 1;
    type->MaxBathrooms = 2;
    type->MinAge = 5;
    type->MaxAge = 40;
    type->PriceScore = priceScore;
    type->AppreciatesInValue = appreciates;
    return type;
  }
  // A house of the type with the rooms, value factor and condition given, made without any draw.
  static std::shared_ptr<PalimorSimHouse> House(std::shared_ptr<PalimorDataHouseType> type, int bedrooms = 2,
                                                int bathrooms = 1, float valueAdj = 1.0f,
                                                float condition = 100.0f) {
    auto house = std::make_shared<PalimorSimHouse>();
    house->Type = std::move(type);
    house->ChosenTypeName = house->Type->Name;
    house->ChosenDescriptor = "";
    house->Bedrooms = bedrooms;
    house->Bathrooms = bathrooms;
    house->ValueAdj = valueAdj;
    house->Condition = condition;
    return house;
  }
};
