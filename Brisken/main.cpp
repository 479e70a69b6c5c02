/*
 * Starts glog with its crash handler, then returns RunBrisken's result as the exit code.
 */
#include "Brisken/BriskenMain.h"

#include <glog/logging.h>

int main(int argc, char** argv)
{
    google::InitGoogleLogging(argv[0]);
    google::InstallFailureSignalHandler();
    return Kelvor::Brisken::RunBrisken(argc, argv);
}
