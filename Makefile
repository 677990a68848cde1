# The two commands of the README:
#   make demo   builds everything and prints the demo's JSON Schemas
#   make test   installs what the tests need and is missing (scripts/install-deps.sh), then
#               runs every test: C++ unit and golden tests (g++, then clang with ASan+UBSan),
#               the Rust test suites, clippy on the lint and hygiene crates, the parser corpus
#               check, the crate features, the docs and the README's examples, the packaged
#               crates, the generative differential test against serde on its fixed seeds, and
#               a short run of both fuzz targets
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
JOBS ?= $(shell nproc)
BUILD ?= build
CARGO ?= cargo
CARGO_FLAGS ?= --locked

.PHONY: demo test deps core-test sanitize-test rust-test lint-test corpus-test features-test doc-test generative \
  package-test expand golden-update fuzz fuzz-test clean

demo:
	$(CARGO) run $(CARGO_FLAGS) -q -p mervolin --example demo

test: deps core-test sanitize-test rust-test lint-test corpus-test features-test doc-test package-test generative fuzz-test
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

# Derived impls add no warning under clippy and strict lints (tests/lints), nor where the user's
# names shadow the standard library's and the derive's own (tests/hygiene).
lint-test:
	$(CARGO) clippy $(CARGO_FLAGS) -q -p mervolin-lints-check -p mervolin-hygiene-check -- -D warnings
	out=$$($(CARGO) check $(CARGO_FLAGS) -q -p mervolin-edition2015-check --features error-probe 2>&1) \
	  && { echo "the 2015-edition error probe compiled"; exit 1; }; \
	  grep -q 'unknown mervolin attribute `descripton`' <<<"$$out" && grep -q 'due to 1 previous error' <<<"$$out" \
	  || { echo "$$out"; echo "a derive error in a 2015-edition crate is not reported as the derive's own"; exit 1; }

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

# The docs of the three crates (every feature's impls included) without a warning, their
# examples run (as edition 2024), and README's snippets built and run in a fresh 2024 crate.
doc-test:
	RUSTDOCFLAGS=-Dwarnings $(CARGO) doc $(CARGO_FLAGS) --no-deps -p mervolin -p mervolin_core -p mervolin_derive --all-features
	$(CARGO) test $(CARGO_FLAGS) --doc -p mervolin -p mervolin_core -p mervolin_derive
	python3 scripts/check_examples.py --target-dir $(BUILD)/readme-target

# The crates as they would be published: Cargo.lock builds them with the rust-version they state
# (jiff's feature excepted, README's "Install"); each is packaged, built from its packaged files
# alone and checked by `cargo publish --dry-run`, without a warning (scripts/check_package.py).
package-test:
	python3 scripts/lock_msrv.py --needs jiff=1.85
	python3 scripts/check_package.py --build $(BUILD)/package

# Random serde types, their schemas and serde itself checked against each other (tests/generative);
# more seeds by hand: make generative SEEDS="$$(seq 100 119)" [TYPES=40]
SEEDS ?= 1 2 3 4 5 6 7 8
TYPES ?= 50
generative:
	python3 tests/generative/run.py --build $(BUILD)/generative --seeds $(strip $(SEEDS)) --types $(TYPES)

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

# libFuzzer with ASan+UBSan on the whole derive, both targets one after the
# other, seeded with the golden inputs: fuzz_derive takes Rust source through
# the lexer, fuzz_abi token buffers through the C ABI entry rustc calls.
#   make fuzz [FUZZ_SECONDS=60]   (seconds per target; `make test` runs
#   FUZZ_TEST_SECONDS=20)
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 20
FUZZ_DIR = $(BUILD)/fuzz
GOLDEN_INPUTS = $(filter-out %.out.rs,$(wildcard mervolin_derive/tests/golden/*/*.rs))
$(BUILD)/fuzz/build.ninja:
	CXX=clang++-14 cmake -S mervolin_derive -B $(BUILD)/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERVOLIN_SANITIZE=ON -DMERVOLIN_FUZZ=ON

# The full log goes to $(FUZZ_DIR)/NAME.log; shown are the final figures, or
# the end of the log when the fuzzer found something.
run_fuzzer = $(FUZZ_DIR)/$(1) -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/artifacts/ $(2) >$(FUZZ_DIR)/$(1).log 2>&1 \
	  || { tail -n 60 $(FUZZ_DIR)/$(1).log; exit 1; }; \
	  echo "$(1): $$(grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' \
	    $(FUZZ_DIR)/$(1).log | tr '\n' ' ')$$(grep -oE 'cov: [0-9]+ ft: [0-9]+' $(FUZZ_DIR)/$(1).log | tail -n 1)"

fuzz: $(BUILD)/fuzz/build.ninja
	ninja -C $(FUZZ_DIR) -j $(JOBS) fuzz_derive fuzz_abi fuzz_abi_seed
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/artifacts
	@echo "seeding both corpora with the $(words $(GOLDEN_INPUTS)) golden inputs"
	@for f in $(GOLDEN_INPUTS); do \
	  cp "$$f" "$(FUZZ_DIR)/corpus/$$(basename $$(dirname $$f))_$$(basename $$f)"; \
	done
	@$(FUZZ_DIR)/fuzz_abi_seed $(FUZZ_DIR)/corpus_abi $(GOLDEN_INPUTS)
	@$(call run_fuzzer,fuzz_derive,-max_len=4096 $(FUZZ_DIR)/corpus)
	@$(call run_fuzzer,fuzz_abi,-max_len=8192 $(FUZZ_DIR)/corpus_abi)

fuzz-test:
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_TEST_SECONDS)

clean:
	rm -rf $(BUILD) target
