// The job: empty, for the save file's reader and the makers of new jobs.
#include "model/PalimorSimJob.h"

PalimorSimJob::PalimorSimJob() = default;
