// The social-media account: every counter at 0.
#include "model/PalimorSimSocialMedia.h"

PalimorSimSocialMedia::PalimorSimSocialMedia() = default;
