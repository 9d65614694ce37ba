#pragma once

// The account check lives with the browser's mail login in shared/.
#include "shared/mailaccount/MailAccountCheck.h"
