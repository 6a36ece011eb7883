#include "core/settings_form.h"
