#include "core/util/SqlQueryWrapper.h"

SqlQueryWrapper::~SqlQueryWrapper()
{
    finish();
    clear();
}
