/*
 * Finishes and clears the query on destruction, unless it was moved from.
 */
#include "core/util/SqlQueryWrapper.h"

SqlQueryWrapper::~SqlQueryWrapper()
{
    if (m_moved)
        return;
    finish();
    clear();
}
