// The game's entry point. Until the desktop front end lands it only says so.
#include <cstdio>

int main() {
  std::puts("Kestrum: the desktop window is not built yet; this placeholder exits.");
  return 0;
}
