#include "core/ui/Start.h"

int main(int argc, char** argv) { return kredana::Start(argc, argv); }
