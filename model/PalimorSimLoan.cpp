// The loan: every member zero, for the save file's reader.
#include "model/PalimorSimLoan.h"

PalimorSimLoan::PalimorSimLoan() = default;
