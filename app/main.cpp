#include "app/main_flow.h"

int main() {
    runMain();
}
