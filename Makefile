# The two commands of the README:
#   make demo   builds everything and prints the demo's JSON Schemas
#   make test   installs what the tests need and is missing (scripts/install-deps.sh), then
#               runs every test: C++ unit and golden tests (g++, then clang with ASan+UBSan),
#               the Rust test suites, the parser corpus check, the crate features, the docs
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
JOBS ?= $(shell nproc)
BUILD ?= build
CARGO ?= cargo
CARGO_FLAGS ?= --locked

.PHONY: demo test deps core-test sanitize-test rust-test corpus-test features-test doc-test expand \
  golden-update fuzz clean

demo:
	$(CARGO) run $(CARGO_FLAGS) -q -p mervolin --example demo

test: deps core-test sanitize-test rust-test corpus-test features-test doc-test
	@echo "all test suites passed"

$(BUILD)/gcc/build.ninja:
	cmake -S mervolin_derive -B $(BUILD)/gcc -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERVOLIN_WERROR=ON

core-test: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc -j $(JOBS)
	ctest --test-dir $(BUILD)/gcc --output-on-failure -j $(JOBS)

$(BUILD)/asan/build.ninja:
	CXX=clang++-14 cmake -S mervolin_derive -B $(BUILD)/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DMERVOLIN_SANITIZE=ON -DMERVOLIN_WERROR=ON

sanitize-test: $(BUILD)/asan/build.ninja
	ninja -C $(BUILD)/asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS)

deps:
	bash scripts/install-deps.sh

rust-test:
	$(CARGO) test $(CARGO_FLAGS) --workspace
	$(CARGO) test $(CARGO_FLAGS) -p mervolin --features preserve_order

# The runtime's optional impls for popular crates, one feature per crate.
CRATE_FEATURES := chrono time jiff uuid url indexmap smallvec arrayvec either bytes rust_decimal \
  bigdecimal semver
comma := ,
empty :=
space := $(empty) $(empty)
ALL_CRATE_FEATURES := $(subst $(space),$(comma),$(strip $(CRATE_FEATURES)))

# Their tests with every feature on (then with the crates' other serde forms), and each
# feature compiled alone, without warnings.
features-test:
	$(CARGO) test $(CARGO_FLAGS) -p mervolin --features $(ALL_CRATE_FEATURES) --test popular_crates
	$(CARGO) test $(CARGO_FLAGS) -p mervolin --test popular_crates \
	  --features $(ALL_CRATE_FEATURES),time/serde-human-readable,rust_decimal/serde-float
	for f in $(CRATE_FEATURES); do \
	  out=$$($(CARGO) check $(CARGO_FLAGS) -q -p mervolin --no-default-features --features $$f 2>&1) \
	    || { echo "$$out"; echo "feature $$f does not compile alone"; exit 1; }; \
	  [ -z "$$out" ] || { echo "$$out"; echo "feature $$f compiles with warnings"; exit 1; }; \
	done

corpus-test: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc corpus_check
	python3 mervolin_derive/tests/corpus/run_corpus.py --checker $(BUILD)/gcc/tests/corpus/corpus_check

# The docs of both crates (every feature's impls included) without a warning, and their
# examples run.
doc-test:
	RUSTDOCFLAGS=-Dwarnings $(CARGO) doc $(CARGO_FLAGS) --no-deps -p mervolin -p mervolin_derive \
	  --features mervolin/preserve_order,$(subst $(space),$(comma),$(addprefix mervolin/,$(CRATE_FEATURES)))
	$(CARGO) test $(CARGO_FLAGS) --doc -p mervolin -p mervolin_derive

# The expansion inspector: make expand FILE=path/to/type.rs [ARGS=--spans]
expand: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc mervolin-expand
	$(BUILD)/gcc/mervolin-expand $(ARGS) $(FILE)

# Rewrites the expected outputs of the golden expansion cases.
golden-update: $(BUILD)/gcc/build.ninja
	ninja -C $(BUILD)/gcc core_tests
	MERVOLIN_UPDATE_GOLDEN=1 $(BUILD)/gcc/core_tests --gtest_filter='Cases/Golden.*'
	ninja -C $(BUILD)/gcc mervolin-expand
	MERVOLIN_UPDATE_GOLDEN=1 python3 mervolin_derive/tests/check_templates.py $(BUILD)/gcc/mervolin-expand mervolin/tests/templates.rs

# libFuzzer with ASan+UBSan on the whole derive, seeded with the golden inputs:
#   make fuzz [FUZZ_SECONDS=60]
FUZZ_SECONDS ?= 60
$(BUILD)/fuzz/build.ninja:
	CXX=clang++-14 cmake -S mervolin_derive -B $(BUILD)/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERVOLIN_SANITIZE=ON -DMERVOLIN_FUZZ=ON

fuzz: $(BUILD)/fuzz/build.ninja
	ninja -C $(BUILD)/fuzz fuzz_derive
	mkdir -p $(BUILD)/fuzz/corpus
	for f in mervolin_derive/tests/golden/*/*.rs; do \
	  case $$f in *.out.rs) ;; *) cp "$$f" "$(BUILD)/fuzz/corpus/$$(basename $$(dirname $$f))_$$(basename $$f)" ;; esac; \
	done
	$(BUILD)/fuzz/fuzz_derive -max_total_time=$(FUZZ_SECONDS) -max_len=4096 $(BUILD)/fuzz/corpus

clean:
	rm -rf $(BUILD) target
