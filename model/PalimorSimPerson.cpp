// The person base: the constructor the kinds start from, with the two empty lists.
#include "model/PalimorSimPerson.h"

PalimorSimPerson::PalimorSimPerson(PersonKind kind) : m_kind(kind) {}
