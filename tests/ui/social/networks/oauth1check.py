#!/usr/bin/python3
# Checks OAuth 1.0a signatures with oauthlib: reads a JSON list of requests
# (method, uri, authorization, content_type, body, consumer_secret,
# token_secret) on stdin and prints one line per request, "ok" or why not.
import json
import sys
from urllib.parse import urlsplit

from oauthlib.oauth1.rfc5849 import signature

for request in json.load(sys.stdin):
    headers = {"Authorization": request["authorization"]}
    body = None
    if request["content_type"].startswith("application/x-www-form-urlencoded"):
        headers["Content-Type"] = request["content_type"]
        body = request["body"]
    params = signature.collect_parameters(uri_query=urlsplit(request["uri"]).query, body=body, headers=headers,
                                          exclude_oauth_signature=True, with_realm=False)
    base = signature.signature_base_string(request["method"], signature.base_string_uri(request["uri"]),
                                           signature.normalize_parameters(params))
    expected = signature.sign_hmac_sha1(base, request["consumer_secret"], request["token_secret"])
    sent = dict(signature.collect_parameters(headers=headers, exclude_oauth_signature=False, with_realm=False))
    print("ok" if sent.get("oauth_signature") == expected else "mismatch %s: %s" % (request["uri"], base))
