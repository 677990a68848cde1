"""Checks schemas and instances for the Rust test suite, one process per batch.

Reads a JSON list of cases from stdin, each
{"schema": ..., "accept": [...], "reject": [...], "dialect": "draft7", "widened": null}, and writes
one result per case to stdout (instances of "reject" that the draft-07 schema "widened" accepts
need not be refused):
{"meta": [errors of the schema against its dialect's meta-schema],
 "rejected": [[index, message] for instances of "accept" that failed],
 "accepted": [index for instances of "reject" that passed],
 "error": message when validating raised (e.g. an unresolvable $ref)}.

Dialects: "draft7", "draft2019-09", "draft2020-12" (python's jsonschema has their
meta-schemas) and "openapi3". OpenAPI 3.0 has no meta-schema of its own here: its schema
objects are checked against the rules OpenAPI 3.0 sets for schema objects (the keywords it has,
one `type`, boolean `exclusiveMinimum`, `items` for arrays, `$ref`s into components, component
names), inside a document {"openapi": "3.0.3", ..., "components": {"schemas": ...}}; instances
are then validated by draft 4 (whose semantics OpenAPI 3.0 keeps), with `nullable: true`
adding `null` to the schema's `type`.
"""

import json
import re
import sys
from urllib.parse import unquote

try:
    import jsonschema
    from jsonschema import Draft4Validator, Draft7Validator, Draft201909Validator, Draft202012Validator
except ImportError:
    sys.stderr.write("python3 cannot import jsonschema: run `pip install jsonschema`\n")
    sys.exit(3)

VALIDATORS = {
    "draft7": Draft7Validator,
    "draft2019-09": Draft201909Validator,
    "draft2020-12": Draft202012Validator,
    "openapi3": Draft4Validator,
}


# Formats checked in every dialect: those python's jsonschema checks without optional
# packages, so that no result depends on what else is installed (`uri` and `date-time` need
# extras). OpenAPI 3.0 names `date` too, although draft 4 does not.
STABLE_FORMATS = ("date", "email", "ipv4", "ipv6", "regex", "uuid")


def format_checker(cls):
    return jsonschema.FormatChecker(formats=STABLE_FORMATS)


def where(error):
    return "/".join(map(str, error.absolute_path)) or "<root>"


# The keywords of an OpenAPI 3.0 Schema Object, besides `x-` extensions.
OPENAPI_KEYWORDS = {
    "title", "multipleOf", "maximum", "exclusiveMaximum", "minimum", "exclusiveMinimum",
    "maxLength", "minLength", "pattern", "maxItems", "minItems", "uniqueItems", "maxProperties",
    "minProperties", "required", "enum", "type", "allOf", "oneOf", "anyOf", "not", "items",
    "properties", "additionalProperties", "description", "format", "default", "nullable",
    "discriminator", "readOnly", "writeOnly", "xml", "externalDocs", "example", "deprecated",
}
OPENAPI_TYPES = {"array", "boolean", "integer", "number", "object", "string"}
COMPONENT_NAME = re.compile(r"^[a-zA-Z0-9.\-_]+$")
REF_PREFIX = "#/components/schemas/"


def openapi_errors(schema, path, names, errors):
    """The OpenAPI 3.0 rules `schema` breaks, as "path: message" strings."""
    here = path or "<root>"
    if not isinstance(schema, dict):
        errors.append("{}: a schema object must be an object, found {}".format(here, json.dumps(schema)))
        return
    if "$ref" in schema:
        ref = schema["$ref"]
        name = unquote(ref[len(REF_PREFIX):]).replace("~1", "/").replace("~0", "~") if isinstance(ref, str) else None
        if not isinstance(ref, str) or not ref.startswith(REF_PREFIX) or name not in names:
            errors.append("{}: $ref {} is not one of the components' schemas".format(here, json.dumps(ref)))
        return  # siblings of a Reference Object are ignored
    for key in schema:
        if key not in OPENAPI_KEYWORDS and not key.startswith("x-"):
            errors.append("{}: `{}` is not a keyword of OpenAPI 3.0".format(here, key))
    t = schema.get("type")
    if t is not None and (not isinstance(t, str) or t not in OPENAPI_TYPES):
        errors.append("{}: type must be one of {}, found {}".format(here, sorted(OPENAPI_TYPES), json.dumps(t)))
    if t == "array" and "items" not in schema:
        errors.append("{}: an array schema must have `items`".format(here))
    for key in ("exclusiveMinimum", "exclusiveMaximum", "nullable", "uniqueItems", "readOnly", "writeOnly", "deprecated"):
        if key in schema and not isinstance(schema[key], bool):
            errors.append("{}: `{}` must be a boolean".format(here, key))
    for key in ("required", "enum"):
        if key in schema and (not isinstance(schema[key], list) or not schema[key]):
            errors.append("{}: `{}` must be a non-empty list".format(here, key))
    if "nullable" in schema and "type" not in schema:
        errors.append("{}: `nullable` without `type` has no effect".format(here))
    for key in ("allOf", "oneOf", "anyOf"):
        if key in schema:
            if not isinstance(schema[key], list) or not schema[key]:
                errors.append("{}: `{}` must be a non-empty list".format(here, key))
                continue
            for i, sub in enumerate(schema[key]):
                openapi_errors(sub, "{}/{}/{}".format(path, key, i), names, errors)
    for key in ("not", "items"):
        if key in schema:
            openapi_errors(schema[key], "{}/{}".format(path, key), names, errors)
    for name, sub in (schema.get("properties") or {}).items():
        openapi_errors(sub, "{}/properties/{}".format(path, name), names, errors)
    extra = schema.get("additionalProperties")
    if extra is not None and not isinstance(extra, bool):
        openapi_errors(extra, path + "/additionalProperties", names, errors)


def openapi_document_errors(root):
    """Checks the root schema and its components as an OpenAPI 3.0 document would hold them."""
    root = dict(root)
    components = root.pop("components", {})
    schemas = components.get("schemas", {}) if isinstance(components, dict) else {}
    errors = []
    if "$schema" in root:
        errors.append("<root>: OpenAPI schema objects have no `$schema`")
        root.pop("$schema")
    if set(components) - {"schemas"}:
        errors.append("<root>: components other than schemas: {}".format(sorted(components)))
    for name in schemas:
        if not COMPONENT_NAME.match(name):
            errors.append("components/schemas: the name {} does not match {}".format(json.dumps(name), COMPONENT_NAME.pattern))
    openapi_errors(root, "", schemas, errors)
    for name, schema in schemas.items():
        openapi_errors(schema, "components/schemas/" + name, schemas, errors)
    return errors


def nullable_as_type(schema):
    """OpenAPI 3.0's `nullable: true` as draft 4 says it: `null` joins the schema's `type`."""
    if isinstance(schema, list):
        return [nullable_as_type(s) for s in schema]
    if not isinstance(schema, dict):
        return schema
    out = {}
    for key, value in schema.items():
        if key in ("properties", "patternProperties", "definitions", "schemas"):
            out[key] = {k: nullable_as_type(v) for k, v in value.items()} if isinstance(value, dict) else value
        elif key in ("enum", "default", "example", "const"):
            out[key] = value
        else:
            out[key] = nullable_as_type(value)
    if out.get("nullable") is True and isinstance(out.get("type"), str):
        out["type"] = [out["type"], "null"]
    return out


def check(case):
    schema = case["schema"]
    dialect = case.get("dialect", "draft7")
    cls = VALIDATORS[dialect]
    result = {"meta": [], "rejected": [], "accepted": [], "error": None}
    if dialect == "openapi3":
        result["meta"] = sorted(openapi_document_errors(schema))
        if not result["meta"]:
            schema = nullable_as_type(schema)
    else:
        meta = cls(cls.META_SCHEMA)
        result["meta"] = sorted("{}: {}".format(where(e), e.message) for e in meta.iter_errors(schema))
        declared = schema.get("$schema") if isinstance(schema, dict) else None
        if declared is not None and jsonschema.validators.validator_for(schema, default=None) is not cls:
            result["meta"].append("<root>: $schema {} is not the URI of {}".format(json.dumps(declared), dialect))
    if result["meta"]:
        return result
    validator = cls(schema, format_checker=format_checker(cls))
    try:
        for i, instance in enumerate(case.get("accept", [])):
            errors = sorted(validator.iter_errors(instance), key=lambda e: list(e.path))
            if errors:
                result["rejected"].append([i, "{}: {}".format(where(errors[0]), errors[0].message)])
        # What a wider schema of the same type accepts (OpenAPI's tuples) need not be refused.
        widened = case.get("widened")
        widened = Draft7Validator(widened, format_checker=format_checker(Draft7Validator)) if widened else None
        for i, instance in enumerate(case.get("reject", [])):
            if validator.is_valid(instance) and not (widened and widened.is_valid(instance)):
                result["accepted"].append(i)
    except Exception as e:  # a broken $ref and the like: report it with its case
        result["error"] = "{}: {}".format(type(e).__name__, e)
    return result


def main():
    cases = json.load(sys.stdin)
    json.dump([check(c) for c in cases], sys.stdout)


if __name__ == "__main__":
    main()
