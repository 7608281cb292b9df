#!/usr/bin/env bash
# Checks that the program holds the class information of every page-object
# class: project files create objects by class name, so a class that the
# linker left out would make every project that uses it fail to open.
set -u
program=$1
sources=$2
missing=0
symbols=$(nm -C "$program" | grep 'ms_classInfo')
for class in $(grep -rhoE 'wxIMPLEMENT_(DYNAMIC|ABSTRACT)_CLASS\(\s*\w+' "$sources" | sed 's/.*(\s*//' | sort -u); do
  if ! grep -q " ${class}::ms_classInfo\$" <<<"$symbols"; then
    echo "not in the program: $class"
    missing=1
  fi
done
exit $missing
