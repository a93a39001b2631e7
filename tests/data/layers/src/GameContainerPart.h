#pragma once
#include "Container.h"
