#pragma once
// The mapping framework, all in one include.
#include "kelmar/collectors.h"
#include "kelmar/datenliste.h"
#include "kelmar/exchange.h"
#include "kelmar/maps.h"
#include "kelmar/records.h"
#include "kelmar/requests.h"
#include "kelmar/sets.h"
#include "kelmar/storelist.h"
