# Thin driver over CMake: `make run` builds and starts the program,
# `make test` builds everything and runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
NUCLEOS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test test-san fuzz bench package windows web clean

all: build

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(NUCLEOS)

# Only the program: no test library needed.
run:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(NUCLEOS) --target opfilas
	$(abspath $(BUILD))/opfilas

# Then the tests that did not run, each with the tool it lacks; the status
# stays ctest's.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(NUCLEOS) --output-junit pruebas.xml; estado=$$?; \
	  if command -v python3 >/dev/null; then python3 tests/saltadas.py $(BUILD)/pruebas.xml; fi; exit $$estado

clean:
	rm -rf build build-* opfilas_*.deb opfilas-*-win64.zip

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-san:
	$(MAKE) test BUILD=build-san CMAKE_FLAGS="$(CMAKE_FLAGS) -DOPFILAS_SANITIZE=ON"

# A short run of each fuzz target (clang's libFuzzer); FUZZ_SEGUNDOS per target.
FUZZ_SEGUNDOS ?= 30
fuzz:
	cmake -S . -B build-fuzz $(CMAKE_FLAGS) -DOPFILAS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(NUCLEOS)
	fuzz/corre.sh $(CURDIR)/build-fuzz/fuzz $(FUZZ_SEGUNDOS)

# The benchmarks (Google Benchmark), out of the default build, the grader
# against one process per answers file, and with a platform's sheet and the
# feedback files against without.
bench:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(NUCLEOS) --target bench_opfilas bench_generador opfilas opfilas-corrige
	python3 bench/corrige.py $(BUILD)
	python3 bench/hoja.py $(BUILD)

# The Debian package, opfilas_<version>_<arch>.deb, left in the current folder.
package:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(NUCLEOS) --target opfilas opfilas-solucion opfilas-corrige opfilas-ejercicio manual
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(abspath $(BUILD))/paquete
	cp $(BUILD)/paquete/opfilas_*.deb .

# The Windows program and the commands beside it, cross-compiled with
# MinGW-w64: opfilas-<version>-win64.zip, left in the current folder.
windows:
	cmake -S . -B build-windows $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DBUILD_TESTING=OFF
	cmake --build build-windows -j $(NUCLEOS) --target opfilas opfilas-corrige opfilas-solucion opfilas-ejercicio
	cpack -G ZIP --config build-windows/CPackConfig.cmake -B $(CURDIR)/build-windows/paquete
	cp build-windows/paquete/opfilas-*-win64.zip .

# The page in a browser, built with emscripten: build-web/web/pagina/, a
# folder to open or to copy to any static host.
web:
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=MinSizeRel
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(NUCLEOS) --target pagina
	@echo "the page: build-web/web/pagina/index.html"
