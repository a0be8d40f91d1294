/*
 * Process entry point: hands the command line to run_bridge and returns its status.
 */
#include "app/startup.hpp"

int main(int argc, char** argv) { return vorn::bridge::run_bridge(argc, argv); }
