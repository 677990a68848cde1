"""Checks schemas and instances for the Rust test suite, one process per batch.

Reads a JSON list of cases from stdin, each {"schema": ..., "accept": [...], "reject": [...]},
and writes one result per case to stdout:
{"meta": [errors of the schema against the draft-07 meta-schema],
 "rejected": [[index, message] for instances of "accept" that failed],
 "accepted": [index for instances of "reject" that passed],
 "error": message when validating raised (e.g. an unresolvable $ref)}.
"""

import json
import sys

try:
    import jsonschema
    from jsonschema import Draft7Validator
except ImportError:
    sys.stderr.write("python3 cannot import jsonschema: run `pip install jsonschema`\n")
    sys.exit(3)

FORMAT_CHECKER = getattr(Draft7Validator, "FORMAT_CHECKER", None) or getattr(
    jsonschema, "draft7_format_checker", None
)


def check(case):
    schema = case["schema"]
    result = {"meta": [], "rejected": [], "accepted": [], "error": None}
    meta = Draft7Validator(Draft7Validator.META_SCHEMA)
    result["meta"] = sorted(
        "{}: {}".format("/".join(map(str, e.absolute_path)) or "<root>", e.message)
        for e in meta.iter_errors(schema)
    )
    if result["meta"]:
        return result
    validator = Draft7Validator(schema, format_checker=FORMAT_CHECKER)
    try:
        for i, instance in enumerate(case.get("accept", [])):
            errors = sorted(validator.iter_errors(instance), key=lambda e: list(e.path))
            if errors:
                where = "/".join(map(str, errors[0].absolute_path)) or "<root>"
                result["rejected"].append([i, "{}: {}".format(where, errors[0].message)])
        for i, instance in enumerate(case.get("reject", [])):
            if validator.is_valid(instance):
                result["accepted"].append(i)
    except Exception as e:  # a broken $ref and the like: report it with its case
        result["error"] = "{}: {}".format(type(e).__name__, e)
    return result


def main():
    cases = json.load(sys.stdin)
    json.dump([check(c) for c in cases], sys.stdout)


if __name__ == "__main__":
    main()
