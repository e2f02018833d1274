// The tunables file reader and the registry it sets.

#include "FuzzCommon.h"
#include "app/Tunables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Quiet();
  RegisterTunables();
  auto sections = ParseIniText(Text(data, size));
  ApplyTunables(sections);
  for (auto& s : sections) {
    (void)s.ToString();
    (void)s.GetParamInt("FIGHTCHIPID");
    s.SetParamFloat("X", s.GetParamFloat("POPUPSHOWSPEED"));
  }
  ResetTunables();
  return 0;
}
