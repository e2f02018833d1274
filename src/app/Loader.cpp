#include "app/Loader.h"

#include "app/LoadingScreen.h"

void TLoader::Init(int, const std::string& name, int) {
  Name = name;
  // A loader draws nothing: it keeps no scene of its own.
  Free();
  LoaderList.push_back(this);
}
