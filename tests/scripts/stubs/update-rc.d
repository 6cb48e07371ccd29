#!/usr/bin/env bash
# Stands in for update-rc.d NAME disable.
R=$BRISVALE_INSTALL_ROOT
echo "update-rc.d $*" >>"$R/stub/log"
for link in "$R"/etc/rc[2-5].d/S??"$1"; do
  [[ ! -e $link ]] || mv "$link" "${link%/*}/K01$1"
done
