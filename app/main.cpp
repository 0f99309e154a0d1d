#include <cstdio>

int main() {
    std::puts("zhulu");
    return 0;
}
