// The company: empty, and no factors drawn, for the save file's reader.
#include "model/PalimorSimCompany.h"

PalimorSimCompany::PalimorSimCompany() = default;
