#include "own/Own.h"
#include "high/High.h"
#include "low/Low.h"
