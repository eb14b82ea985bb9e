# Thin driver over CMake: `make run` builds and starts the program,
# `make test` builds everything and runs every test.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all build run test test-san fuzz package clean

all: build

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j

run: build
	./$(BUILD)/opfilas

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j 2

clean:
	rm -rf $(BUILD)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-san:
	$(MAKE) test BUILD=build-san CMAKE_FLAGS=-DOPFILAS_SANITIZE=ON

# A short run of each fuzz target (clang's libFuzzer); FUZZ_SEGUNDOS per target.
FUZZ_SEGUNDOS ?= 30
fuzz:
	cmake -S . -B build-fuzz -DOPFILAS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j
	fuzz/corre.sh $(CURDIR)/build-fuzz/fuzz $(FUZZ_SEGUNDOS)

# The Debian package, opfilas_<version>_<arch>.deb, left in the current folder.
package: build
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(CURDIR)/$(BUILD)/paquete
	cp $(BUILD)/paquete/opfilas_*.deb .
