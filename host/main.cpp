#include "host/HostCommand.h"

int main(int argc, char** argv) { return HostCommand::run(argc, argv, TOVIK_DEFAULT_ASSETS); }
