/*
 * Makes two filled-in addresses in different districts of İstanbul, with codes set by hand so that
 * tests can refer to them.
 */
#include "app_support/customer.h"

Address HomeAddress() {
    Address address(small::Istanbul, "İstanbul", small::Kadikoy, "Kadıköy", small::Caferaga, "Caferağa");
    address.code = "home1";
    address.Fill("Ev", "Lale Sok. No 4 D 2");
    return address;
}

Address WorkAddress() {
    Address address(small::Istanbul, "İstanbul", small::Besiktas, "Beşiktaş", small::Bebek, "Bebek");
    address.code = "work1";
    address.Fill("İş", "Sahil Cad. No 12");
    return address;
}
