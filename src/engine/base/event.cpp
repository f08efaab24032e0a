/*
 * Holds the instantiation of Event<> that the header declares extern.
 */
#include "engine/base/event.h"

template class qb::Event<>;
