// Entry of the case manager.

#include "manager/startup/ManagerStartup.h"

int main(int argc, char* argv[])
{
    return ManagerStartup::run(argc, argv);
}
