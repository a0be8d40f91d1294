// Boost.JSON is compiled once, here, for the whole project.
#include <boost/json/src.hpp>
