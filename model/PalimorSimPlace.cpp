// The place: no city, country, companies or doctors, and every list empty.
#include "model/PalimorSimPlace.h"

PalimorSimPlace::PalimorSimPlace() = default;
