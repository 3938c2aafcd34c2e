# Capeworks: `make run` plays the game, `make test` runs every test.
# Both install the Debian packages that are missing first.

PACKAGES := g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
            libsdl2-mixer-dev fonts-noto-color-emoji fonts-comic-neue fonts-dejavu-core \
            libgtest-dev googletest libbenchmark-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
STAMP := build/.packages-$(shell echo $(PACKAGES) | md5sum | cut -c1-8)

.PHONY: run test build bench deps configure clean

run: build
	./build/capeworks $(ARGS)

test: build
	cd build && ctest --output-on-failure -j 8

build: configure
	cmake --build --preset default

bench: build
	./build/capeworks_bench

configure: deps
	cmake --preset default >/dev/null

deps: $(STAMP)

$(STAMP):
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@mkdir -p build && touch $@

clean:
	rm -rf build build-debug
